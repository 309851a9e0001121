#pragma once

namespace vesk {

/// Recruitment, the notice of each general obtained, and the generals' bag picker.
void RegisterRecruitment();

}  // namespace vesk
