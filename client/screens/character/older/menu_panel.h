// Unreached: no way in the game opens the older character panel. It stays unopened, beside the live screens, and is no
// pattern for a new one (docs/architecture.md).
#pragma once

#include "client/ui/screen.h"

namespace vesk {

class MenuPanel;

/// A page's button in the older panel's switcher, with the widgets of its page.
class MenuButton final : public Component {
public:
    MenuButton(std::string title, std::vector<Handle<Widget>> ui) : Title(std::move(title)), UIList(std::move(ui)) {}

    const std::string Title;
    const std::vector<Handle<Widget>> UIList;
    Button Btn{this, "Btn"};
    /// Set by the panel that lists it.
    Handle<MenuPanel> Panel;

private:
    void OnCreated() override;
};

/// Shows one page of the older panel at a time, and names it in its title.
class MenuPanel final : public Component {
public:
    MenuPanel(std::vector<Handle<Widget>> contents, std::vector<Handle<MenuButton>> buttons);

    /// What the title shows.
    Property<std::string> PanelTitle{this, "PanelTitle"};
    /// Whether hiding the panel destroys it.
    bool AutoDestroy = true;

    /// An unknown title changes nothing.
    void ShowUIEByTitle(const std::string& title);
    void HideUIE();

private:
    void ShowUI(const MenuButton& chosen);

    const std::vector<Handle<Widget>> contents_;
    const std::vector<Handle<MenuButton>> buttons_;
};

}  // namespace vesk
