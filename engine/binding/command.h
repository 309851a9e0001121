#pragma once

#include "engine/binding/conversion.h"

namespace vesk {

/// Something that a layout can ask for, with no argument or with one text, number, flag or enumeration.
/// It is absent, and does nothing, until it is given a body:
///
///     Command ClickCommand{this, "ClickCommand"};            row->ClickCommand = [this, day] { SignIn(day); };
///     Action 整理{this, "整理", [] { … }};
///     Action 选择{this, "选择", [this](int32_t index) { … }};
///     Action 关闭{this, "关闭", &视图_背包::OnClose};
class Command final : public BoundMember {
public:
    Command(MemberHolder holder, const char* name) : BoundMember(holder, name) {}
    template <class Body>
    Command(MemberHolder holder, const char* name, Body body)
        : BoundMember(holder, name), body_(Wrap(std::move(body))) {}
    template <class T, class Class, class Result, class... Parameter>
    Command(T* holder, const char* name, Result (Class::*method)(Parameter...))
        : Command(holder, name, [holder, method](Parameter... argument) { (holder->*method)(argument...); }) {}

    /// `nullptr` makes it absent again.
    template <class Body>
    Command& operator=(Body body) {
        body_ = Wrap(std::move(body));
        Notify();
        return *this;
    }

    bool IsPresent() const { return body_ != nullptr; }
    bool CanExecute() const { return IsPresent() && enabled_; }
    /// A button whose command can't be executed is drawn disabled.
    void SetEnabled(bool enabled);

    /// An error in the body is logged. The holder is kept alive meanwhile, so a row may clear its own list.
    void Execute(const BoundValue& argument = {});

    BoundValue Read() override { return this; }

private:
    using Call = std::function<void(const BoundValue&)>;

    template <class Result, class Parameter>
    static std::decay_t<Parameter> ParameterOf(std::function<Result(Parameter)>);

    static Call Wrap(std::nullptr_t) { return nullptr; }
    template <class Body>
    static Call Wrap(Body body) {
        return [body = std::move(body)](const BoundValue& argument) {
            if constexpr (std::is_invocable_v<Body>) {
                body();
            } else {
                body(FromBound<decltype(ParameterOf(std::function(body)))>(argument).value());
            }
        };
    }

    Call body_;
    bool enabled_ = true;
};

/// A command whose body is fixed where it is declared.
using Action = Command;

}  // namespace vesk
