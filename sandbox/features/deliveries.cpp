// The client asks for paid goods at every turn. No money moves here, so nothing ever waits.

#include "sandbox/feature.h"
#include "shared/protocol/messages/system.h"

namespace vesk::sandbox {
namespace {

const Feature deliveries([] { OnRequest<request::集市_获取待交付物品>([](Player&) {}); });

}  // namespace
}  // namespace vesk::sandbox
