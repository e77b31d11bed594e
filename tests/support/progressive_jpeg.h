// Progressive JPEG files with a chosen number of scans, for the picture tests and benchmark.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

// A progressive JPEG of one colour whose last scan is repeated until the file holds `scans` scans
// (the encoder writes ten). libjpeg only warns about the repeats and decodes each one over the
// whole picture.
inline std::string ProgressiveJpeg(int w, int h, int scans) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = w, info.image_height = h, info.input_components = 3,
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row;
  for (int x = 0; x < w; ++x) row.push_back(20), row.push_back(200), row.push_back(90);
  while (info.next_scanline < info.image_height) {
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&info, &p, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  // FF DA starts a scan; entropy-coded data never holds it (an FF there is followed by 00).
  int written = 0;
  for (size_t at = bytes.find("\xff\xda"); at != std::string::npos;
       at = bytes.find("\xff\xda", at + 2))
    ++written;
  const size_t last = bytes.rfind("\xff\xda"), end = bytes.size() - 2;  // before EOI
  const std::string scan = bytes.substr(last, end - last);
  std::string out = bytes.substr(0, end);
  for (int k = written; k < scans; ++k) out += scan;
  return out + "\xff\xd9";
}
