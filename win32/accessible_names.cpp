// Spoken names through Dynamic Annotation (IAccPropServices), which needs no code of our own to
// answer the screen reader.
#include "win32/accessible_names.h"

#include <oleacc.h>

#include "win32/wide_text.h"
#include "window/main_layout.h"

namespace orbisk::win32 {

void NameControls(const std::array<HWND, window::kControlCount>& handles) {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    return;
  }
  for (const window::ControlLayout& row : window::MainLayout()) {
    HWND control = handles[Index(row.id)];
    if (row.spoken.empty() || control == nullptr) continue;
    const std::wstring name = Wide(row.spoken);
    services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                             PROPID_ACC_NAME, name.c_str());
  }
  services->Release();
}

}  // namespace orbisk::win32
