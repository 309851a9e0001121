#pragma once

#include "client/ui/dialogs/confirm.h"
#include "shared/model/object_id.h"
#include "shared/protocol/messages/prompts.h"

namespace vesk {

/// Asks how many of an item to use at once.
class 视图_道具数量输入框 final : public BaseViewModel<视图_道具数量输入框>, public ConfirmForm {
public:
    视图_道具数量输入框() : ConfirmForm(this, Via::Main) {}

    Property<std::string> PropName{this, "PropName"};
    Property<std::string> PropIcon{this, "PropIcon"};
    /// Both are the number owned.
    Property<int32_t> Amount{this, "Amount"}, PropAmount{this, "PropAmount"};
    /// The count, as the field has it. What is typed is sent as it is: the server checks it.
    Property<std::string> TotalAmount{this, "TotalAmount"};
    Command AddAmountCommand{this, "AddAmountCommand", [this] { SetTotalAmount(Count() + int64_t{1}); }};
    Command ReduceAmountCommand{this, "ReduceAmountCommand", [this] { SetTotalAmount(Count() - int64_t{1}); }};
    Action 确认使用{this, "确认使用", &视图_道具数量输入框::Use};

    static Routine ShowAsync(ParameterTable parameters);

private:
    void On道具_输入使用数量(const push::道具_输入使用数量& push);
    /// A text that is no number counts as 1.
    int32_t Count() const { return Parse<int32_t>(*TotalAmount).value_or(1); }
    void SetTotalAmount(int64_t count);
    void Use();

    ObjectId prop_id_;
    ObjectId animal_id_;
};

}  // namespace vesk
