#pragma once

namespace vesk {

/// The codex, the teams, the camp bonus and the immortal soul.
void RegisterGeneralCollection();

}  // namespace vesk
