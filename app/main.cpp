// The desk runs in the constructor of its global DeskApp (app/DeskApp.cpp);
// by the time main is reached there is nothing left to do.
int main() {
    return 0;
}
