// Defines EditorPlaceholder with an empty body, taking and returning nothing.
void EditorPlaceholder() {}
