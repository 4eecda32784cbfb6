// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/kept_options.h"

#include "frontend/window_options.h"

namespace windows {

// Hands the shared frontend wiring both the form's session and the form itself.
void linkOptions(frontend::KeptSettings& kept, DeviceForm& form) { frontend::linkWindowOptions(kept, form.session(), form); }

}  // namespace windows
