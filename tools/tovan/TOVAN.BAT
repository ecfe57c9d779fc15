@echo off
rem Tovandel wrapper: starts the desk with these arguments and runs the
rem launch file it leaves in the current directory. The launch file ends
rem by starting this file again, so the desk comes back after every program.
TOVANDEL %1 %2 %3 %4 %5 %6 %7 %8 %9
rem A desk that failed to start leaves no fresh launch file: stop here
rem rather than run a stale one.
if errorlevel 1 goto end
if exist APPBATCH.BAT APPBATCH
:end
