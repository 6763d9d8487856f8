#ifndef IMAGE_H
#define IMAGE_H

#include <memory>
#include <vector>

#include "qcstring.h"

struct LodePNGState;
struct LodePNGCompressSettings;

/** The zlib compression of PNG image data, in the form of LodePNG's custom_zlib hook: fills
 *  \a out (allocated with malloc) and \a outSize; 0 on success. */
unsigned pngZlibCompress(unsigned char **out, size_t *outSize, const unsigned char *in,
                         size_t inSize, const LodePNGCompressSettings *settings);
/** Makes the encoder of \a state compress through pngZlibCompress(). */
void usePngZlib(LodePNGState &state);

/** The PNG file of a \a w x \a h bitmap of 8-bit indices into the \a count colours of
 *  \a rgba (red, green, blue, alpha each): the palette, the alpha of each entry up to the last
 *  one that is not opaque, and the rows unfiltered, compressed by rleZlibCompress(). */
std::vector<unsigned char> encodePalettePng(const unsigned char *pixels, int w, int h,
                                            const unsigned char *rgba, size_t count);

/** An 8-bit paletted bitmap with a small built-in font, saved as a palette PNG.
 *  Class diagrams are drawn on it (mode 0) and formulas rendered into it (mode 1). */
class Image
{
public:
  Image(int w, int h);
  ~Image();
  Image(const Image &) = delete;
  Image &operator=(const Image &) = delete;

  void setPixel(int x, int y, uchar val);
  uchar getPixel(int x, int y) const;
  void writeChar(int x, int y, char c, uchar fg);
  void writeString(int x, int y, const char *s, uchar fg);
  void drawHorzLine(int y, int xs, int xe, uchar colIndex, uint mask);
  void drawHorzArrow(int y, int xs, int xe, uchar colIndex, uint mask);
  void drawVertLine(int x, int ys, int ye, uchar colIndex, uint mask);
  void drawVertArrow(int x, int ys, int ye, uchar colIndex, uint mask);
  void drawRect(int x, int y, int width, int height, uchar colIndex, uint mask);
  void fillRect(int x, int y, int width, int height, uchar colIndex, uint mask);
  /** Writes the bitmap as a palette PNG; false (with an error message) when that fails. */
  bool save(const char *fileName, int mode = 0);

  /** Width in pixels of \a s in the built-in font. */
  static uint stringLength(const char *s);

  int getWidth() const { return width; }
  int getHeight() const { return height; }
  const uchar *getData() const { return data.get(); }

private:
  int width;
  int height;
  std::unique_ptr<uchar[]> data;
};

/** An RGBA bitmap computed by tinting grey levels with a colour style. */
class ColoredImage
{
public:
  ColoredImage(int width, int height, const uchar *greyLevels, const uchar *alphaLevels,
               int saturation, int hue, int gamma);
  ~ColoredImage();
  ColoredImage(const ColoredImage &) = delete;
  ColoredImage &operator=(const ColoredImage &) = delete;

  /** Writes an RGBA PNG (or RGB without alpha levels); false (with an error message) on failure. */
  bool save(const char *fileName);
  /** Hue, saturation and lightness (each 0..1) to red, green and blue (each 0..1). */
  static void hsl2rgb(double h, double s, double l, double *pRed, double *pGreen, double *pBlue);

  const uchar *getData() const { return m_data.get(); }

private:
  int m_width;
  int m_height;
  std::unique_ptr<uchar[]> m_data;
  bool m_hasAlpha;
};

/** A row of a table of built-in grey images; a table ends with a null name. */
struct ColoredImgDataItem
{
  const char *name;
  unsigned short width;
  unsigned short height;
  const unsigned char *content;
  const unsigned char *alpha;
};

/** Writes each image of \a data, tinted by the colour style, into \a dir. */
void writeColoredImgData(const char *dir, const ColoredImgDataItem data[]);

/** Replaces each "##XX" grey marker of \a s by the tinted colour "#RRGGBB". */
QCString replaceColorMarkers(const char *s);

#endif
