#pragma once
// The floor of opening a folder of new pictures: each file read, its MD5 (by
// which the library knows a picture) and a decode at an eighth (what a
// thumbnail needs of a large photograph), with Mbed TLS and libjpeg-turbo
// called directly. Failures throw std::runtime_error.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

std::vector<unsigned char> ReadWholeFile(const std::string& path);
std::array<unsigned char, 16> Md5WithMbedTls(const std::vector<unsigned char>& bytes);

// The file read once, its MD5, and its decode at an eighth from memory.
void FloorWork(const std::string& path);

// work(0) to work(count - 1) on `threads` threads, each taking the next index
// in turn; the first failure is thrown again once every thread has ended.
void ForEachOnThreads(size_t count, unsigned threads, const std::function<void(size_t)>& work);
