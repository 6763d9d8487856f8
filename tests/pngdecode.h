#ifndef PNGDECODE_H
#define PNGDECODE_H

// A PNG as an independent decoder (tests/config/pngdecode.py, python's zlib) sees it, so the
// tests of our encoder do not read its pictures back with its own code.

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

struct Png
{
  bool ok = false;
  int width = 0, height = 0, colorType = -1, bitDepth = 0;
  std::vector<std::vector<int>> palette; // r, g, b per entry
  std::vector<int> trns;
  std::vector<unsigned char> pixels;
  /** The palette index at (\a x, \a y), or -1 outside the picture. */
  int at(int x, int y) const
  {
    size_t i = static_cast<size_t>(y) * width + x;
    return x >= 0 && y >= 0 && x < width && i < pixels.size() ? pixels[i] : -1;
  }
};

inline Png decodePng(const std::string &path)
{
  Png png;
  std::string cmd = "python3 '" QUORVEX_SOURCE_DIR "/tests/config/pngdecode.py' '" + path + "'";
  FILE *p = popen(cmd.c_str(), "r");
  if (!p) return png;
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), p)) > 0)
    out.append(buf, n);
  png.ok = pclose(p) == 0;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line))
  {
    std::istringstream ls(line);
    std::string key, item;
    ls >> key;
    if (key == "size")
      ls >> png.width >> png.height;
    else if (key == "type")
      ls >> png.colorType >> png.bitDepth;
    else if (key == "plte")
    {
      while (ls >> item)
      {
        int r, g, b;
        if (sscanf(item.c_str(), "%d,%d,%d", &r, &g, &b) == 3) png.palette.push_back({r, g, b});
      }
    }
    else if (key == "trns")
    {
      int a;
      while (ls >> a)
        png.trns.push_back(a);
    }
    else if (key == "pixels" && ls >> item)
    {
      for (size_t i = 0; i + 1 < item.size(); i += 2)
        png.pixels.push_back(static_cast<unsigned char>(std::stoi(item.substr(i, 2), nullptr, 16)));
    }
  }
  return png;
}

#endif
