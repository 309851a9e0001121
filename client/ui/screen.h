#pragma once

// What a screen's header needs: its base, bindable members, widget handles and push handlers.

#include "client/net/handlers.h"
#include "client/net/network_factory.h"
#include "client/ui/framework/base_view_model.h"
#include "engine/binding/command.h"
#include "engine/binding/list.h"
#include "engine/binding/property.h"
#include "engine/scene/listeners.h"
#include "engine/views/widgets.h"
