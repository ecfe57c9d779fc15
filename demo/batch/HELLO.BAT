@echo off
echo.
echo Hello from a batch file started by the desk.
echo The current directory is:
cd
echo.
