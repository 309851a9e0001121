#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vesk {

/// What every local stand-in for an outside service has. Nothing leaves the machine.
class StandIn {
public:
    /// Each call's name and arguments, oldest first.
    std::vector<std::string> Calls;
    /// While set, every call fails that can.
    bool Failing = false;

    virtual ~StandIn() = default;

protected:
    /// Whether the call succeeds.
    bool Record(std::string call);
    /// The same, and on success it tells the player what the real service would have done.
    bool Pretend(std::string call, const std::string& remark);
    /// Tells the player what the stand-in did in the real service's place.
    static void Remark(const std::string& remark);
    /// Answers on a later frame, as the real services do.
    static void Later(std::function<void()> answer);
};

/// The stand-in that is in place for a service: `StandInFor<Installer>().Failing = true;` Throws if there is none.
template <class Interface>
StandIn& StandInFor() {
    return dynamic_cast<StandIn&>(Interface::Get());
}

}  // namespace vesk
