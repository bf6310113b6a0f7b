#pragma once
#include "Generators.h"
#include "Manifest.h"
#include "Style.h"

#include <string>
#include <vector>

// Draws and encodes one resource into the bytes a pack holds; false with a message when the
// manifest line asks for something no generator makes.
bool BuildResource(const ResourceSpec& spec, const Style& style, std::vector<u8>* bytes, Rendered* rendered,
                   std::string* error);

// What decides whether a pack must be made again: its manifest lines, the style sheet, the
// fonts and the builder itself.
std::string PackInputsHash(const PackSpec& pack, const Style& style, const std::string& builderHash);

// Writes the pack to path through a temporary file, replacing an existing one only when the
// bytes differ; *changed tells which happened.
bool WritePack(const PackSpec& pack, const std::vector<std::vector<u8>>& resources, const std::string& path,
               bool* changed, std::string* error);

// Writes a cel as a PNG file, decoded back from the encoded bytes as the game will draw it.
bool WriteReviewPng(const std::vector<u8>& tex, i32 cel, const std::string& path);

std::string HashBytes(const std::string& bytes);
bool ReadFile(const std::string& path, std::string* bytes);
// Copies only when the target is missing or differs, so that the program folder keeps its
// times.
bool CopyIfDifferent(const std::string& from, const std::string& to, bool* changed);
