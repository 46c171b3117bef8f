// The DXF form the user chose last, kept in the settings store.
#pragma once

#include "files/drawing_file.h"
#include "platform/host.h"

namespace plandrax {

// The settings value "dxfform": "full" for the complete form; anything else is the minimal one.
DxfForm rememberedDxfForm(Host& host);
void rememberDxfForm(Host& host, DxfForm form);

} // namespace plandrax
