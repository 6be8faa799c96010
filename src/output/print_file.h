// The printed document's file: its name in the PDF folder and its bytes.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tessaly {

// The PDF folder, the client file's name without folder and extension ("Untitled" for a
// case never saved, that is an empty name), and ".rtf".
std::filesystem::path PrintFilePath(const std::filesystem::path& pdfFolder,
                                    std::string_view clientFileName);

// Where to write the document: the wanted file after removing any old file of that name.
// When the old file cannot be removed (the word processor holds it, the folder is read-only
// for it) the name without ".rtf", a number from 0 to 998 and ".rtf"; a number whose file
// exists and cannot be removed either is not used (another number is drawn; after 1000
// draws the last is taken). `draw` gives the numbers, uniformly random by default.
std::filesystem::path FreePrintFilePath(const std::filesystem::path& wanted,
                                        const std::function<int()>& draw = {});

// The bytes written: 7-bit ASCII (every byte outside it becomes "?") with lines ending in
// CR LF.
std::string PrintFileBytes(std::string_view document);

// Writes the document's bytes to the file. False with the reason in `error` on failure.
bool WritePrintFile(const std::filesystem::path& file, std::string_view document,
                    std::string& error);

}  // namespace tessaly
