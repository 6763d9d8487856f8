#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <zlib.h>

#include "rledeflate.h"

namespace
{

using Bytes = std::vector<unsigned char>;

// What zlib itself writes with the settings the images are compressed with.
Bytes zlibStream(const Bytes &in)
{
  z_stream zs{};
  EXPECT_EQ(deflateInit2(&zs, 6, Z_DEFLATED, 15, 8, Z_RLE), Z_OK);
  uLong bound = deflateBound(&zs, static_cast<uLong>(in.size()));
  Bytes out(bound);
  zs.next_in = const_cast<Bytef *>(in.data());
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(bound);
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

Bytes ours(const Bytes &in)
{
  Bytes out;
  rleZlibCompress(in.data(), in.size(), out);
  return out;
}

// Runs of random values and lengths: \a maxRun bounds a run, \a values the byte values.
Bytes runs(std::mt19937 &rng, size_t size, unsigned maxRun, unsigned values)
{
  Bytes v;
  while (v.size() < size)
  {
    auto c = static_cast<unsigned char>(rng() % values);
    for (unsigned n = 1 + rng() % maxRun; n > 0 && v.size() < size; n--)
      v.push_back(c);
  }
  return v;
}

// Literals in Fibonacci proportions (with the end-of-block code as the smallest), never four
// alike in a row: the optimal code would be longer than 15 bits, so the lengths are cut.
Bytes fibonacci(int symbols)
{
  std::vector<unsigned long> left;
  for (unsigned long a = 1, b = 2; left.size() < static_cast<size_t>(symbols); b += a, a = b - a)
    left.push_back(a);
  Bytes v;
  int prev = -1;
  for (;;)
  {
    int best = -1;
    for (int i = 0; i < symbols; i++)
      if (left[i] && i != prev && (best < 0 || left[i] > left[best])) best = i;
    if (best < 0) break;
    v.push_back(static_cast<unsigned char>(best * 5 + 1));
    left[best]--;
    prev = best;
  }
  return v;
}

} // namespace

// Every input must give zlib's own stream, byte for byte: the images written must not change.
TEST(RleZlibCompress, WritesExactlyWhatZlibWrites)
{
  std::mt19937 rng(20261229);
  struct Case
  {
    std::string what;
    Bytes in;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"one byte", {7}},
      {"too short for a match", {0, 0, 0}},
      {"the shortest match", {5, 5, 5, 5}},
      {"a match at the very end", {1, 2, 3, 3, 3, 3}},
      {"a run longer than one match", Bytes(300, 9)},
  };
  for (size_t len : {257u, 258u, 259u, 260u, 261u, 262u, 516u, 517u})
    cases.push_back({"a run of " + std::to_string(len), Bytes(len, 0)});
  // sizes around the window and its slides; 16383 symbols end a block
  for (size_t size : {65535u, 65536u, 65537u, 98304u, 200000u, 1000000u})
  {
    cases.push_back({"zeros " + std::to_string(size), Bytes(size, 0)});
    Bytes random(size);
    for (auto &c : random)
      c = static_cast<unsigned char>(rng());
    cases.push_back({"random, stored blocks " + std::to_string(size), random});
    cases.push_back({"short runs " + std::to_string(size), runs(rng, size, 8, 4)});
    cases.push_back({"long runs " + std::to_string(size), runs(rng, size, 600, 256)});
  }
  // incompressible stretches between long runs: stored blocks whose start slides out of the
  // window, and blocks that end just where it slides
  Bytes mixed(300000);
  for (size_t i = 0; i < mixed.size(); i++)
    mixed[i] = (i / 40000) % 2 ? 0 : static_cast<unsigned char>(rng());
  cases.push_back({"random and zeros", mixed});
  for (int symbols : {15, 16, 18, 21})
    cases.push_back(
        {"code lengths cut, " + std::to_string(symbols) + " literals", fibonacci(symbols)});
  // a diagram-like bitmap: rows with a filter byte, background, boxes and text-like noise
  Bytes diagram;
  for (int y = 0; y < 300; y++)
  {
    diagram.push_back(0);
    for (int x = 0; x < 1001; x++)
      diagram.push_back(static_cast<unsigned char>(
          (y % 60 < 24 && x % 110 < 90) ? ((y % 60 > 8 && y % 60 < 18 && rng() % 3 == 0) ? 1 : 2)
                                        : 0));
  }
  cases.push_back({"diagram rows", diagram});
  for (int i = 0; i < 300; i++)
  {
    size_t size = rng() % (i % 10 == 0 ? 300000 : 3000);
    cases.push_back(
        {"random case " + std::to_string(i), runs(rng, size, 1 + rng() % 400, 1 + rng() % 256)});
  }

  for (const Case &c : cases)
    EXPECT_TRUE(ours(c.in) == zlibStream(c.in)) << c.what << " (" << c.in.size() << " bytes)";
}

TEST(RleZlibCompress, AppendsToWhatTheBufferHolds)
{
  Bytes in(1000, 3);
  Bytes out = {'a', 'b'};
  rleZlibCompress(in.data(), in.size(), out);
  Bytes expected = {'a', 'b'};
  Bytes z = zlibStream(in);
  expected.insert(expected.end(), z.begin(), z.end());
  EXPECT_EQ(out, expected);
}
