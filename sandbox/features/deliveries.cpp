// The client asks for paid goods at every turn. No money moves here, so nothing ever waits.

#include "sandbox/feature.h"

namespace vesk::sandbox {
namespace {

const Feature deliveries([] { OnRequest(OperationEventCode::集市_获取待交付物品, [](Player&) {}); });

}  // namespace
}  // namespace vesk::sandbox
