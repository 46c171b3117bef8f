// The remembered DXF form, as the settings value "dxfform".
#include "files/dxf_form_setting.h"

namespace plandrax {

DxfForm rememberedDxfForm(Host& host) {
    return host.readSetting("dxfform") == "full" ? DxfForm::Full : DxfForm::Minimal;
}

void rememberDxfForm(Host& host, DxfForm form) {
    host.writeSetting("dxfform", form == DxfForm::Full ? "full" : "minimal");
}

} // namespace plandrax
