/*
 * Initialises the platform from argv[0] or a fixed name, then runs EditorMain.
 */
#include "editor/editor_main.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  PlatformInit(argc > 0 ? argv[0] : "Borvexan");
  EditorMain();
}
