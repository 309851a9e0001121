#pragma once

#include <queue>

#include "client/ui/notices/fading_lines.h"
#include "client/ui/screen.h"

namespace vesk {

/// The lines that float up when an attribute changes, one at a time.
class 视图_属性提升提示 final : public BaseViewModel<视图_属性提升提示> {
public:
    struct MessageViewModel : FadingRow {
        MessageViewModel(const std::string& title, const std::string& value, bool gain)
            : TitleString(this, "TitleString", title),
              ValueString(this, "ValueString", value),
              Gain(this, "Gain", gain) {}
        Property<std::string> TitleString;
        Property<std::string> ValueString;
        /// The attribute rose.
        Property<bool> Gain;
    };

    ObservableList<MessageViewModel> ItemViewModel{this, "ItemViewModel"};

    /// The title is rich text. A percentage is in hundredths. A value that was 0 is taken as set for the first time.
    static void ShowMessage(const std::string& title, int32_t old_value, int32_t new_value, bool percentage);
    static void Remove(const FadingRow& line);

private:
    void OnStart() override;
    Routine Release();

    std::queue<std::shared_ptr<MessageViewModel>> message_queue_;
};

}  // namespace vesk
