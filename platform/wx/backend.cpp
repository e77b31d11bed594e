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
      // After a copy the toolkit is left to the end of the process: wx's teardown destroys its
      // clipboard widget, and GTK then clears the clipboard even when the manager holds it now.
      if (!KeepClipboardAtExit()) EndSharedToolkit();
    };
    t.setRepaint = SetCallerRepaint;
    return t;
  }();
  return &table;
}
