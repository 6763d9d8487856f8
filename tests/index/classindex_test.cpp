#include <gtest/gtest.h>

#include "classindex.h"

TEST(LetterToLabel, IdentifierCharactersStandForThemselves)
{
  struct Case
  {
    char letter;
    const char *label;
  };
  const Case cases[] = {
      {'A', "A"},       {'z', "z"},       {'7', "7"},       {'_', "_"},
      {'~', "0x7e"},    {'$', "0x24"},    {'\xc3', "0xc3"}, // a lead byte of UTF-8 is no label
      {'\x80', "0x80"}, {'\x01', "0x01"}, {'<', "0x3c"},    {'&', "0x26"}, // markup is no label
  };
  for (const Case &c : cases)
    EXPECT_STREQ(letterToLabel(c.letter).data(), c.label) << static_cast<int>(c.letter);
}
