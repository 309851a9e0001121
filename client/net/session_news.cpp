/*
 * Supplies the fallback for absent screens.
 */
#include "client/net/session_news.h"

namespace vesk {
namespace {

Routine DoNothing() {
    co_return;
}

}  // namespace

SessionUi& SessionUi::Get() {
    // One shared base object answers while `Current` is empty, so callers need no null check.
    static SessionUi absent;
    return *Current ? **Current : absent;
}

Routine SessionUi::LoadDependencyByViewName(const std::string&, const std::string&) {
    return DoNothing();
}

}  // namespace vesk
