// Services of the configuration reader and the value conversion that the store's option kinds
// refer to. Whoever builds the reader defines these in its own file and deletes this one.
#include "config.h"

// not built yet: recodes \a str from \a from to \a to through iconv
QCString configStringRecode(const QCString &str, const char *, const char *)
{
  return str;
}

// not built yet: replaces $(NAME) references in every element, splitting unquoted results
void ConfigList::substEnvVars() {}
// not built yet: replaces $(NAME) references in the value
void ConfigEnum::substEnvVars() {}
// not built yet: replaces $(NAME) references in the value
void ConfigString::substEnvVars() {}
// not built yet: replaces $(NAME) references in the text as read
void ConfigInt::substEnvVars() {}
// not built yet: replaces $(NAME) references in the text as read
void ConfigBool::substEnvVars() {}
// not built yet: turns the text as read into a number within the range
void ConfigInt::convertStrToVal() {}
// not built yet: turns the text as read (YES/NO/...) into the value
void ConfigBool::convertStrToVal() {}
