#pragma once

namespace vesk {

void RegisterGenerals();

}  // namespace vesk
