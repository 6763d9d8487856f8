// Prints one line per file below a directory: a 64-bit checksum and the path relative to the
// directory, sorted by path. A PNG file is summed by its decoded pixels (width, height and
// RGBA bytes), so two encoders that compress differently give the same line; in every other
// file the lines holding the "Generated on" stamp are left out. Used by real_trees.sh to tell
// whether two runs wrote the same output.
// Usage: outsums DIR
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <lodepng.h>

namespace
{
uint64_t fnv(const unsigned char *p, size_t n, uint64_t h = 1469598103934665603ull)
{
  for (size_t i = 0; i < n; i++)
  {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

bool readFile(const std::filesystem::path &path, std::string &data)
{
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// the stamp lines dropped, every other byte kept
uint64_t textSum(const std::string &data)
{
  uint64_t h = fnv(nullptr, 0);
  size_t pos = 0;
  while (pos < data.size())
  {
    size_t end = data.find('\n', pos);
    end = end == std::string::npos ? data.size() : end + 1;
    std::string_view line(data.data() + pos, end - pos);
    if (line.find("Generated on") == std::string_view::npos)
      h = fnv(reinterpret_cast<const unsigned char *>(line.data()), line.size(), h);
    pos = end;
  }
  return h;
}

bool pngSum(const std::string &data, uint64_t &sum)
{
  unsigned char *pixels = nullptr;
  unsigned w = 0, h = 0;
  unsigned error = lodepng_decode32(
      &pixels, &w, &h, reinterpret_cast<const unsigned char *>(data.data()), data.size());
  if (error) return false;
  unsigned dims[2] = {w, h};
  sum = fnv(reinterpret_cast<const unsigned char *>(dims), sizeof dims);
  sum = fnv(pixels, size_t(w) * h * 4, sum);
  free(pixels);
  return true;
}
} // namespace

int main(int argc, char **argv)
{
  if (argc != 2)
  {
    fprintf(stderr, "usage: outsums DIR\n");
    return 2;
  }
  std::filesystem::path root(argv[1]);
  std::vector<std::pair<std::string, std::string>> lines;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
  {
    if (!it->is_regular_file()) continue;
    std::string rel = std::filesystem::relative(it->path(), root).string();
    std::string data;
    char sum[40];
    if (!readFile(it->path(), data))
    {
      lines.emplace_back(rel, "unreadable");
      continue;
    }
    uint64_t h = 0;
    if (it->path().extension() == ".png" && pngSum(data, h))
      snprintf(sum, sizeof sum, "px:%016llx", (unsigned long long)h);
    else
      snprintf(sum, sizeof sum, "%016llx", (unsigned long long)textSum(data));
    lines.emplace_back(rel, sum);
  }
  std::sort(lines.begin(), lines.end());
  for (const auto &[path, sum] : lines)
    printf("%s  %s\n", sum.c_str(), path.c_str());
  return ec ? 1 : 0;
}
