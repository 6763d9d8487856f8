# Turns the file IN into the byte array SYMBOL and its length SYMBOL_size in OUT.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUT}.tmp "// generated: embedded copy of ${IN}\n#include <cstddef>\n\nextern const unsigned char ${SYMBOL}[] = {${bytes}0x00};\nextern const size_t ${SYMBOL}_size = ${size};\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
