// The module's one entry point: the table of the native back end.
#include "platform/wx/native_toolkit.h"

using namespace platform_internal;

extern "C" __attribute__((visibility("default"))) const NativeBackend* QuenzariNativeBackend() {
  static const NativeBackend table = [] {
    NativeBackend t;
    wx_backend::FillWindowEntries(t);
    t.askForFilePath = wx_backend::AskForFilePath;
    t.runSizePicker = wx_backend::RunSizePicker;
    t.showErrorMessage = wx_backend::ShowErrorMessage;
    t.pumpEvents = PumpToolkit;
    t.shutdown = [] {
      KeepClipboardAtExit();
      EndSharedToolkit();
    };
    return t;
  }();
  return &table;
}
