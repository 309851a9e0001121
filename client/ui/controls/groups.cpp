/*
 * Steers groups of widgets: tab pages, a ring of focusable fields and a row of buttons. Clicks and
 * the Tab key lead to one method in each component, which sets the state of the whole group. The
 * first page, field or chosen button goes through that same method at the start.
 */
#include "client/ui/controls/groups.h"

#include "engine/platform/input.h"

namespace vesk {
namespace {

void ShowItems(const PanelTab::Page& page, bool shown) {
    // The button of the shown page is disabled, so the open tab cannot be clicked again.
    if (page.Btn) page.Btn->Interactable = !shown;
    for (Widget* item : page.ItemList) {
        if (item) item->Active = shown;
    }
}

}  // namespace

void PanelTab::GoPage(const std::string& name) {
    const auto found = std::ranges::find(Pages, name, &Page::PageName);
    if (found == Pages.end()) return;
    CurrentPage = &*found;
    TitleText = name;
    // Hiding comes before showing, so an item that two pages list ends up visible. A page without
    // a button is not hidden, and opening one hides nothing.
    for (const Page& page : Pages) {
        if (page.Btn && found->Btn) ShowItems(page, false);
    }
    ShowItems(*found, true);
    // Raised last, so that listeners find the title, the current page and the items already
    // changed.
    OnPageChanged.Raise(*found);
}

void PanelTab::OnFirstActivated() {
    std::set<Button*> wired;
    for (const Page& page : Pages) {
        // Pages may share a button, and the first of them in order gets its click. Holding `page`
        // by reference works because Pages is const and its elements stay in place.
        if (page.Btn && wired.insert(page.Btn).second)
            page.Btn->Clicked.Listen(this, [this, &page] { GoPage(page.PageName); });
    }
    if (!Pages.empty()) GoPage(Pages.front().PageName);
}

void TabCutPitchOn::OnUpdate() {
    if (!Input::WentDown(Key::Tab)) return;
    const auto focused = std::ranges::find_if(fields_, [](const Widget* field) { return field && field->Focused; });
    // The remainder wraps the focus: of three fields, index 2 leads to (2 + 1) % 3 = 0. With no
    // field focused, Tab does nothing.
    if (focused != fields_.end()) Select((focused - fields_.begin() + 1) % fields_.size());
}

void TabCutPitchOn::Select(size_t index) {
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i]) fields_[i]->Focused = i == index;
    }
}

void ButtonGroup::OnCreated() {
    if (buttons.empty()) return;
    for (Button* button : buttons) {
        if (!button) continue;
        // Drops handlers attached earlier, so other listeners have to be added after creation.
        button->Clicked.Clear();
        button->Clicked.Listen(this, [this, button] { OnClick(button); });
    }
    // Of three buttons, index 5 picks the last and -1 the first. The early return for an empty row
    // keeps the upper bound from falling below 0.
    OnClick(buttons[std::clamp<int64_t>(ActiveButtonIndex, 0, std::ssize(buttons) - 1)]);
}

void ButtonGroup::OnClick(const Button* clicked) {
    for (Button* button : buttons) {
        if (button && button != clicked) button->Interactable = true;
    }
    ActiveButtonIndex = 0;
}

}  // namespace vesk
