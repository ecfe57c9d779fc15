/*
 * Writes the picture under the confirmed name; a failure leaves the dialog open below the message,
 * so another name can be tried.
 */
#include "icons/WriteIconDialog.h"

#include "iconfile/IconFile.h"
#include "ui/MessageBox.h"

WriteIconDialog::WriteIconDialog(const IconPixels& picture)
    : IconFileDialog("Write Icon", ":"), picture_(picture) {
    start();
}

// An empty name would create the nameless file ".ICN": refused instead.
void WriteIconDialog::confirm(const std::string& name) {
    const int written = name.empty() ? 0 : IconFile::write(name, picture_);
    forgetDiskError();
    if (!written) {
        new MessageBox("Message", "Unable to write to this file.");
        return;
    }
    // From here on no member is touched, since the dialog has been closed.
    close();
    new MessageBox("Message", "Icon file saved.");
}
