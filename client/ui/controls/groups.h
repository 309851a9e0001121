#pragma once

#include "engine/scene/component.h"
#include "engine/views/widgets.h"

// Components that steer several widgets of the screen beside them.

namespace vesk {

/// Tabs: a page's button shows that page's items and hides the others'.
class PanelTab final : public Component {
public:
    struct Page {
        std::string PageName;
        Handle<Button> Btn;
        std::vector<Handle<Widget>> ItemList;
    };

    explicit PanelTab(std::vector<Page> pages) : Pages(std::move(pages)) {}

    const std::vector<Page> Pages;
    Property<std::string> TitleText{this, "TitleText"};
    const Page* CurrentPage = nullptr;
    Signal<const Page&> OnPageChanged;

    /// An unknown name changes nothing.
    void GoPage(const std::string& name);
    Action OpenPageByName{this, "OpenPageByName", &PanelTab::GoPage};

private:
    void OnFirstActivated() override;
};

/// Moves the focus round its fields with the Tab key.
class TabCutPitchOn final : public Component {
public:
    explicit TabCutPitchOn(std::vector<Handle<Widget>> fields) : fields_(std::move(fields)) {}

private:
    void OnFirstActivated() override { Select(0); }
    void OnUpdate() override;
    void Select(size_t index);

    std::vector<Handle<Widget>> fields_;
};

/// A row of buttons, of which a click on one frees the others.
class ButtonGroup final : public Component {
public:
    ButtonGroup(std::vector<Handle<Button>> group, int32_t active_index = 0, std::string panel_text = {})
        : buttons(std::move(group)), DefaultPanelName(std::move(panel_text)), ActiveButtonIndex(active_index) {}

    const std::vector<Handle<Button>> buttons;
    const std::string DefaultPanelName;
    int32_t ActiveButtonIndex;

private:
    void OnCreated() override;
    void OnClick(const Button* clicked);
};

}  // namespace vesk
