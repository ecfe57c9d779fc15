#pragma once
// "Remove Program or Page": the titles of the page's buttons, any number of
// which are selected and removed together on OK. A page button goes with its
// page file, unless that page holds page buttons of its own.

#include <cstdint>
#include <vector>

#include "deskfile/PageFile.h"
#include "ui/Dialog.h"

struct DeskState;

class RemoveDialog : public Dialog {
  public:
    explicit RemoveDialog(DeskState& state);

    void command(int code) override;

    std::int16_t listedLast() const { return listedLast_; }

  private:
    void nextItem();
    void previousItem();
    void ok();
    std::vector<bool> selection();
    const char* removeSelected(const std::vector<bool>& selected);

    std::int16_t listedLast_ = -1; // the page's last index when the list was made
    PageFile listed_;              // the page as the list shows it
    DeskState& state_;
};
