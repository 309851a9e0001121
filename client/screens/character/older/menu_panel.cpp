// Unreached: no way in the game opens the older character panel. It stays unopened, beside the live screens, and is no
// pattern for a new one (docs/architecture.md).
#include "client/screens/character/older/menu_panel.h"

namespace vesk {

void MenuButton::OnCreated() {
    Btn.Clicked.Listen(this, [this] {
        if (Panel) Panel->ShowUIEByTitle(Title);
    });
}

MenuPanel::MenuPanel(std::vector<Handle<Widget>> contents, std::vector<Handle<MenuButton>> buttons)
    : contents_(std::move(contents)), buttons_(std::move(buttons)) {
    for (const Handle<MenuButton>& button : buttons_)
        if (button) button->Panel = Handle<MenuPanel>(this);
}

void MenuPanel::ShowUIEByTitle(const std::string& title) {
    const auto chosen =
        std::ranges::find_if(buttons_, [&](const auto& button) { return button && button->Title == title; });
    if (chosen != buttons_.end()) ShowUI(**chosen);
}

void MenuPanel::ShowUI(const MenuButton& chosen) {
    for (const Handle<Widget>& content : contents_)
        if (content) content->Active = false;
    for (const Handle<Widget>& item : chosen.UIList)
        if (item) item->Active = true;
    for (const Handle<MenuButton>& button : buttons_)
        if (button) button->Btn.Interactable = button.Get() != &chosen;
    PanelTitle = chosen.Title;
}

void MenuPanel::HideUIE() {
    if (AutoDestroy) Object().Destroy();
}

}  // namespace vesk
