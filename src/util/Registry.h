#pragma once
// The six registry functions the settings and the file association are built
// on. Each returns true on success and false on failure, never throws and
// shows nothing. Key paths and value names are UTF-8 text.
//
// A value stored as text has no fixed bytes: read through the 8-bit reader it
// is its UTF-8 bytes and a terminating zero byte, read through the wide reader
// its UTF-16 units, 2 bytes each, with no terminator. The capacities below
// count those bytes.

#include <cstdint>
#include <string>

#include "platform/RegistryStore.h"

// Succeeds only for a REG_DWORD of 4 bytes; *value is set only then.
bool RegReadDword(const std::string& keyPath, const std::string& valueName, uint32_t* value,
                  RegistryRoot root);

// Reads a REG_SZ of at most capacity - 1 bytes into buffer and puts a zero
// byte after them; buffer holds at least capacity bytes.
bool RegReadString(const std::string& keyPath, const std::string& valueName, char* buffer,
                   int capacity, RegistryRoot root);

// Reads a REG_SZ of at most 2 * capacity - 2 bytes into buffer and puts a zero
// character after the characters read; buffer holds at least capacity units.
bool RegReadStringW(const std::string& keyPath, const std::string& valueName, char16_t* buffer,
                    int capacity, RegistryRoot root);

bool RegWriteDword(const std::string& keyPath, const std::string& valueName, uint32_t value,
                   RegistryRoot root);
// A REG_SZ of the text's bytes and a terminating zero byte.
bool RegWriteString(const std::string& keyPath, const std::string& valueName,
                    const std::string& text, RegistryRoot root);
// A REG_SZ of exactly 2 * length bytes of the text, with no terminator.
bool RegWriteStringW(const std::string& keyPath, const std::string& valueName,
                     const std::u16string& text, RegistryRoot root);
