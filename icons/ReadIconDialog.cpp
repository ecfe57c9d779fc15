#include "icons/ReadIconDialog.h"

#include "iconfile/IconFile.h"
#include "icons/ChooserList.h"
#include "icons/IconCanvas.h"
#include "ui/MessageBox.h"

// Pictures of any type are offered too: they are converted as they are read.
ReadIconDialog::ReadIconDialog(IconPixels& picture, IconCanvas* canvas)
    : IconFileDialog("Read Icon", ".ICO", ChooserList::pictures), picture_(picture),
      canvas_(canvas) {
    start();
}

// An empty name would stand for the file ".ICN"; it names nothing the user
// chose, so it is refused like an unreadable file.
void ReadIconDialog::confirm(const std::string& name) {
    const IconReadResult result = name.empty() ? Failed : IconFile::read(name, picture_);
    forgetDiskError();
    switch (result) {
    case Loaded:
        close();
        if (canvas_) canvas_->draw();
        break;
    case Reserved:
        new MessageBox("Message", "Can't edit a reserved Tovandel file.");
        break;
    default:
        new MessageBox("Message", "Unable to read this file.");
        break;
    }
}
