// Temporary folders and files for the start-up tests.
#pragma once

#include <string>
#include <vector>

// A fresh empty folder under the system's temporary folder (absolute, UTF-8).
std::string MakeTempFolder();
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
// Test mode with documentsFolder as the Documents folder and programFolder as the resource
// folder ("" keeps the current one).
void BeginTestMode(const std::string& documentsFolder, const std::string& programFolder = "");
// Joins the lines with CR LF after each, as the editor writes them.
std::string CrLfLines(const std::vector<std::string>& lines);
