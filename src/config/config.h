#ifndef CONFIG_H
#define CONFIG_H

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "qcstring.h"
#include "qstrlist.h"

class FTextStream;

#if defined(__GNUC__)
#define CONFIG_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define CONFIG_PRINTF(f, a)
#endif

/** Writes the formatted text to standard error as it is: no prefix, no newline added. */
void config_err(const char *fmt, ...) CONFIG_PRINTF(1, 2);
/** Same as config_err; kept apart so warnings and errors can be told apart by callers. */
void config_warn(const char *fmt, ...) CONFIG_PRINTF(1, 2);

/** Converts \a str from encoding \a from to encoding \a to; unchanged when either is empty or
 *  both are equal. Ends the program when the conversion is not possible. */
QCString configStringRecode(const QCString &str, const char *from, const char *to);

/** One entry of the configuration: a section header, a live option, or an old name. */
class ConfigOption
{
  friend class Config;

public:
  enum OptionType
  {
    O_Info = 0,
    O_List = 1,
    O_Enum = 2,
    O_String = 3,
    O_Int = 4,
    O_Bool = 5,
    O_Obsolete = 6,
    O_Disabled = 7
  };

  ConfigOption(const char *name, const char *doc, OptionType kind);
  virtual ~ConfigOption();
  ConfigOption(const ConfigOption &) = delete;
  ConfigOption &operator=(const ConfigOption &) = delete;

  /** Writes the option as a template line (\a sl: brief form, \a upd: values as read). */
  virtual void writeTemplate(FTextStream &t, bool sl, bool upd) = 0;
  /** Turns the text read into the typed value (integer and boolean options). */
  virtual void convertStrToVal() {}
  /** Replaces $(NAME) references in the value by environment values. */
  virtual void substEnvVars() = 0;
  /** Writes the option's config.xml element. */
  virtual void writeXML(FTextStream &) {}
  /** Resets the value to its default. */
  virtual void init() {}

  OptionType kind() const { return m_kind; }
  const QCString &name() const { return m_name; }
  const QCString &docs() const { return m_doc; }
  const QCString &dependsOn() const { return m_dependency; }
  const QCString &encoding() const { return m_encoding; }
  const QCString &userComment() const { return m_userComment; }
  void addDependency(const char *dep) { m_dependency = dep; }
  void setEncoding(const QCString &e) { m_encoding = e; }
  void setUserComment(const QCString &u) { m_userComment = u; }
  /** Where the configuration last set the option: a check of its value names that place. */
  void setOrigin(const QCString &file, int line)
  {
    m_originFile = file;
    m_originLine = line;
  }
  const QCString &originFile() const { return m_originFile; }
  int originLine() const { return m_originLine; }

  // Helpers of the template writer.
  static QCString convertToComment(const QCString &s, const QCString &u);
  void writeBoolValue(FTextStream &t, bool v);
  void writeIntValue(FTextStream &t, int i);
  void writeStringValue(FTextStream &t, const QCString &s);
  void writeStringList(FTextStream &t, const QStrList &l);

protected:
  /** Writes the user comment or help text, then the padded name and "=". */
  void writeTemplateHead(FTextStream &t, bool sl);

  QCString m_spaces;
  QCString m_name;
  QCString m_doc;
  QCString m_dependency;
  QCString m_encoding;
  QCString m_userComment;
  QCString m_originFile;
  int m_originLine = 0;
  OptionType m_kind;
};

/** Section header: a title and its description. */
class ConfigInfo : public ConfigOption
{
public:
  ConfigInfo(const char *name, const char *doc) : ConfigOption(name, doc, O_Info) {}
  void writeTemplate(FTextStream &t, bool sl, bool upd) override;
  void substEnvVars() override {}
};

class ConfigList : public ConfigOption
{
public:
  enum WidgetType
  {
    String = 0,
    File = 1,
    Dir = 2,
    FileAndDir = 3
  };
  ConfigList(const char *name, const char *doc) : ConfigOption(name, doc, O_List) {}
  void addValue(const char *v) { m_value.push_back(QCString(v)); }
  void setWidgetType(WidgetType w) { m_widgetType = w; }
  WidgetType widgetType() const { return m_widgetType; }
  QStrList &valueRef() { return m_value; }
  void writeTemplate(FTextStream &t, bool sl, bool upd) override;
  void substEnvVars() override;
  void writeXML(FTextStream &t) override;
  void init() override { m_value.clear(); }

private:
  QStrList m_value;
  WidgetType m_widgetType = String;
};

class ConfigEnum : public ConfigOption
{
public:
  ConfigEnum(const char *name, const char *doc, const char *defVal)
      : ConfigOption(name, doc, O_Enum), m_value(defVal), m_defValue(defVal)
  {
  }
  /** Adds an allowed word (in the order the words are offered). */
  void addValue(const char *v) { m_valueRange.push_back(QCString(v)); }
  /** The allowed words. */
  const QStrList &iterator() const { return m_valueRange; }
  QCString &valueRef() { return m_value; }
  const QCString &defaultValue() const { return m_defValue; }
  void writeTemplate(FTextStream &t, bool sl, bool upd) override;
  void substEnvVars() override;
  void writeXML(FTextStream &t) override;
  void init() override { m_value = m_defValue; }

private:
  QStrList m_valueRange;
  QCString m_value;
  QCString m_defValue;
};

class ConfigString : public ConfigOption
{
public:
  enum WidgetType
  {
    String = 0,
    File = 1,
    Dir = 2
  };
  ConfigString(const char *name, const char *doc) : ConfigOption(name, doc, O_String) {}
  void setWidgetType(WidgetType w) { m_widgetType = w; }
  WidgetType widgetType() const { return m_widgetType; }
  /** Sets the default, and the value too, so a store that was never reset already holds it. */
  void setDefaultValue(const char *v)
  {
    m_defValue = v;
    m_value = v;
  }
  const QCString &defaultValue() const { return m_defValue; }
  QCString &valueRef() { return m_value; }
  void writeTemplate(FTextStream &t, bool sl, bool upd) override;
  void substEnvVars() override;
  void writeXML(FTextStream &t) override;
  void init() override { m_value = m_defValue; }

private:
  QCString m_value;
  QCString m_defValue;
  WidgetType m_widgetType = String;
};

class ConfigInt : public ConfigOption
{
public:
  ConfigInt(const char *name, const char *doc, int minVal, int maxVal, int defVal)
      : ConfigOption(name, doc, O_Int), m_value(defVal), m_defValue(defVal), m_minVal(minVal),
        m_maxVal(maxVal)
  {
  }
  QCString &valueStringRef() { return m_valueString; }
  int &valueRef() { return m_value; }
  int minVal() const { return m_minVal; }
  int maxVal() const { return m_maxVal; }
  int defaultValue() const { return m_defValue; }
  void convertStrToVal() override;
  void substEnvVars() override;
  void writeTemplate(FTextStream &t, bool sl, bool upd) override;
  void writeXML(FTextStream &t) override;
  void init() override { m_value = m_defValue; }

private:
  int m_value;
  int m_defValue;
  int m_minVal;
  int m_maxVal;
  QCString m_valueString;
};

class ConfigBool : public ConfigOption
{
public:
  ConfigBool(const char *name, const char *doc, bool defVal)
      : ConfigOption(name, doc, O_Bool), m_value(defVal), m_defValue(defVal)
  {
  }
  QCString &valueStringRef() { return m_valueString; }
  bool &valueRef() { return m_value; }
  bool defaultValue() const { return m_defValue; }
  void setValueString(const QCString &v) { m_valueString = v; }
  void convertStrToVal() override;
  void substEnvVars() override;
  void writeTemplate(FTextStream &t, bool sl, bool upd) override;
  void writeXML(FTextStream &t) override;
  void init() override { m_value = m_defValue; }

private:
  bool m_value;
  bool m_defValue;
  QCString m_valueString;
};

/** A name that is no longer used; reading it only gives a warning. */
class ConfigObsolete : public ConfigOption
{
public:
  explicit ConfigObsolete(const char *name) : ConfigOption(name, "", O_Obsolete) {}
  void writeTemplate(FTextStream &, bool, bool) override {}
  void substEnvVars() override {}
  void writeXML(FTextStream &t) override;
};

/** A name of a feature this build does not have; reading it only gives a warning. */
class ConfigDisabled : public ConfigOption
{
public:
  explicit ConfigDisabled(const char *name) : ConfigOption(name, "", O_Disabled) {}
  void writeTemplate(FTextStream &, bool, bool) override {}
  void substEnvVars() override {}
  void writeXML(FTextStream &t) override;
};

/** The store of every setting of a run; one instance per process. */
class Config
{
public:
  using OptionList = std::vector<std::unique_ptr<ConfigOption>>;
  /** Hashes an option name where it lies: options are looked up by name on every
   *  setting read, and copying the name into a std::string each time showed up. */
  struct NameHash
  {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  using OptionDict = std::unordered_map<std::string, ConfigOption *, NameHash, std::equal_to<>>;

  static Config *instance()
  {
    if (m_instance == nullptr) m_instance = new Config;
    return m_instance;
  }
  static void deleteInstance();

  /** Builds the option table once. */
  void create();
  /** Resets every option to its default and verifies the depends-on names. */
  void init();

  // Building the table.
  ConfigInfo *addInfo(const char *name, const char *doc);
  ConfigString *addString(const char *name, const char *doc);
  ConfigEnum *addEnum(const char *name, const char *doc, const char *defVal);
  ConfigList *addList(const char *name, const char *doc);
  ConfigInt *addInt(const char *name, const char *doc, int minVal, int maxVal, int defVal);
  ConfigBool *addBool(const char *name, const char *doc, bool defVal);
  ConfigOption *addObsolete(const char *name);
  ConfigOption *addDisabled(const char *name);

  /** The live, obsolete or disabled option called \a name, or null. */
  ConfigOption *get(const char *name) const;
  /** Section headers and live options in table order. */
  const OptionList &iterator() const { return m_options; }
  const OptionList &obsoleteOptions() const { return m_obsolete; }
  const OptionList &disabledOptions() const { return m_disabled; }

  void appendUserComment(const QCString &u) { m_userComment += u; }
  QCString takeUserComment()
  {
    QCString result = m_userComment;
    m_userComment.resize(0);
    return result;
  }

  // Typed access; a wrong name or kind is a programming error and ends the program.
  QCString &getString(const char *fileName, int num, const char *name) const;
  QStrList &getList(const char *fileName, int num, const char *name) const;
  QCString &getEnum(const char *fileName, int num, const char *name) const;
  int &getInt(const char *fileName, int num, const char *name) const;
  bool &getBool(const char *fileName, int num, const char *name) const;

  // Writers (configwriter.cpp).
  void writeTemplate(FTextStream &t, bool shortIndex, bool updateOnly);
  void writeXML(FTextStream &t);

  // Reading, conversion and checks; defined with the configuration reader.
  bool parse(const char *fn);
  bool parseString(const char *fn, const char *str);
  void substituteEnvironmentVars();
  void convertStrToVal();
  void check();

private:
  Config();
  ~Config() = default;
  Config(const Config &) = delete;
  Config &operator=(const Config &) = delete;

  ConfigOption *lookup(const char *fileName, int num, const char *name,
                       ConfigOption::OptionType kind, const char *typeName) const;

  OptionList m_options;
  OptionList m_obsolete;
  OptionList m_disabled;
  OptionDict m_dict;
  QCString m_userComment;
  bool m_initialized = false;
  static Config *m_instance;
};

/** Fills \a cfg with every section and option, in table order. */
void addConfigOptions(Config *cfg);

#define Config_getString(val) Config::instance()->getString(__FILE__, __LINE__, val)
#define Config_getInt(val) Config::instance()->getInt(__FILE__, __LINE__, val)
#define Config_getList(val) Config::instance()->getList(__FILE__, __LINE__, val)
#define Config_getEnum(val) Config::instance()->getEnum(__FILE__, __LINE__, val)
#define Config_getBool(val) Config::instance()->getBool(__FILE__, __LINE__, val)

/** Gives the Boolean option \a name the value \a value while it lives, where \a active; the
 *  option's own value comes back after. */
class ScopedBoolOption
{
public:
  ScopedBoolOption(const char *name, bool value, bool active = true)
      : m_option(active ? &Config_getBool(name) : nullptr), m_saved(m_option && *m_option)
  {
    if (m_option) *m_option = value;
  }
  ~ScopedBoolOption()
  {
    if (m_option) *m_option = m_saved;
  }
  ScopedBoolOption(const ScopedBoolOption &) = delete;
  ScopedBoolOption &operator=(const ScopedBoolOption &) = delete;

private:
  bool *m_option;
  bool m_saved;
};

#endif
