// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kept_options.h"

#include "app/form1.h"
#include "frontend/window_options.h"

namespace app {

// Passes the form's session and the form itself to the frontend, which links the options.
void linkOptions(frontend::KeptSettings& kept, Form1& form) { frontend::linkWindowOptions(kept, form.session(), form); }

}  // namespace app
