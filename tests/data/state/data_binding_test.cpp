// Binding classes filled from a server record and a table row.
#include "data/state/data_binding.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/log_capture.h"

namespace {

using Zov::Data::BaseDataBinding;
using Zov::Data::DataBindingAttribute;
using Zov::Data::DataBindings;

// The records here act as sources and the view classes as targets. UpdateValue goes through a list
// of source pointers, copies the members that DescribeBindings ties to the source's class, and
// then calls OnAfterUpdateValue. A binding names its source members either by the text registered
// in DescribeFields or by a member pointer. Sources may be subclasses of the bound class, and
// empty values leave a single target field as it was.
struct Detail : Zov::X::XObject {
  ZOV_RECORD(Detail, Zov::X::XObject, "BindingTest.Detail")
  std::string text;
  static void DescribeFields(Zov::X::Fields<Detail>& f) { f("text", &Detail::text); }
};

struct Mail : Zov::X::XObject {
  ZOV_RECORD(Mail, Zov::X::XObject, "BindingTest.Mail")
  std::string id;
  // This pointer and the optional below are the two members that can hold no value, which the
  // tests use to check that a target keeps its old content.
  std::shared_ptr<Detail> detail;
  std::optional<int32_t> sent;
  static void DescribeFields(Zov::X::Fields<Mail>& f) {
    f("id", &Mail::id)("detail", &Mail::detail)("sent", &Mail::sent);
  }
};

// Adds no fields of its own, so whatever is copied from it must be found through its base, Mail.
struct ShareMail : Mail {
  ZOV_RECORD(ShareMail, Mail, "BindingTest.ShareMail")
};

// Two members of one type and one of another, enough to bind a list to matching members and to
// mixed ones.
struct Row : Zov::X::XObject {
  ZOV_RECORD(Row, Zov::X::XObject, "BindingTest.Row")
  int32_t TIME_SUB1 = 0;
  int32_t TIME_SUB2 = 0;
  std::string TITLE;
  static void DescribeFields(Zov::X::Fields<Row>& f) {
    f("TIME_SUB1", &Row::TIME_SUB1)("TIME_SUB2", &Row::TIME_SUB2)("TITLE", &Row::TITLE);
  }
};

class DetailView : public BaseDataBinding<DetailView> {
 public:
  std::string Text;
  static void DescribeBindings(DataBindings<DetailView>& b) {
    b(&DetailView::Text, DataBindingAttribute::Of<Detail>({"text"}));
  }
};

// The starting values differ from what the sources supply, so a test can tell a field that was
// skipped from one that was overwritten.
class MailView : public BaseDataBinding<MailView> {
 public:
  std::string Id = "unset";
  std::optional<int32_t> Sent = -1;
  DetailView Body;
  std::vector<int32_t> Time;
  std::vector<int32_t> Mixed{9};
  std::vector<int32_t> Missing{9};
  std::string Title;
  std::string Wrong = "kept";
  // Names of the sources the hook was called with, in call order.
  std::vector<std::string> after;

  static void DescribeBindings(DataBindings<MailView>& b) {
    // One name fills a single value; several names fill a vector with one element per name, in the
    // order given. TIME_SUB1 = 10 and TIME_SUB2 = 20 therefore become {10, 20}. The last binding
    // pairs a text field with an integer member on purpose.
    b(&MailView::Id, DataBindingAttribute::Of<Mail>({"id"}))
     (&MailView::Sent, DataBindingAttribute::Of<Mail>({"sent"}))
     (&MailView::Body, DataBindingAttribute::Of<Mail>({"detail"}))
     (&MailView::Time, DataBindingAttribute::Of<Row>({"TIME_SUB1", "TIME_SUB2"}))
     (&MailView::Mixed, DataBindingAttribute::Of<Row>({"TIME_SUB1", "TITLE"}))
     (&MailView::Missing, DataBindingAttribute::Of<Row>({"NO_SUCH1", "NO_SUCH2"}))
     (&MailView::Title, DataBindingAttribute::Of<Row>({"TITLE"}))
     (&MailView::Wrong, DataBindingAttribute::Of<Row>({"TIME_SUB1"}));
  }

 protected:
  // The name comes from the object itself, so a ShareMail passed to a Mail binding is recorded as
  // ShareMail.
  void OnAfterUpdateValue(const Zov::X::XObject* source) override {
    after.push_back(std::string(source->GetRecordInfo().FullName()));
  }
};

TEST(DataBindingTest, EachSourceFillsTheFieldsBoundToItsClass) {
  ZovTest::LogCapture log;
  Mail mail;
  mail.id = "m1";
  mail.sent = 7;
  mail.detail = std::make_shared<Detail>();
  mail.detail->text = "hello";
  Row row;
  row.TIME_SUB1 = 10;
  row.TIME_SUB2 = 20;
  row.TITLE = "Report";

  MailView view;
  // The null source in the middle is skipped without a hook call, and the row after it is still
  // read. The call returns the view itself.
  MailView& same = view.UpdateValue({&mail, nullptr, &row});
  EXPECT_EQ(&same, &view);
  EXPECT_EQ(view.Id, "m1");
  EXPECT_EQ(view.Sent, 7);
  EXPECT_EQ(view.Body.Text, "hello");  // a nested binding object filled from the member
  EXPECT_EQ(view.Time, (std::vector<int32_t>{10, 20}));
  EXPECT_EQ(view.Mixed, (std::vector<int32_t>{9}));  // members of two types: skipped, no log
  // Unlike Mixed, names that do not exist still rebuild the list: the 9 gives way to one zero per
  // name, and each name logs an error.
  EXPECT_EQ(view.Missing, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(view.Title, "Report");
  EXPECT_EQ(view.Wrong, "kept");
  EXPECT_EQ(view.after, (std::vector<std::string>{"BindingTest.Mail", "BindingTest.Row"}));
  EXPECT_TRUE(log.Has("Zov.Data.BaseDataBinding: BindingTest.Row has no field NO_SUCH1"));
  EXPECT_TRUE(log.Has("Zov.Data.BaseDataBinding: BindingTest.Row has no field NO_SUCH2"));
  EXPECT_TRUE(log.Has("Zov.Data.BaseDataBinding: the field TIME_SUB1 of BindingTest.Row is of another type"));
  // Two missing names and one type mismatch make three, which also shows that Mixed logged
  // nothing.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
}

// The share has neither a sent time nor a detail. A source without a value cannot clear a target,
// even one that is itself optional, so Sent stays 3 instead of becoming empty.
TEST(DataBindingTest, NullValuesKeepTheFieldAndSubclassesCount) {
  MailView view;
  view.Body.Text = "old";
  view.Sent = 3;
  ShareMail share;  // a subclass of the bound source class
  share.id = "s1";
  view.UpdateValue({&share});
  EXPECT_EQ(view.Id, "s1");
  EXPECT_EQ(view.Sent, 3);           // empty optional: unchanged
  EXPECT_EQ(view.Body.Text, "old");  // null record: unchanged
  EXPECT_EQ(view.after, (std::vector<std::string>{"BindingTest.ShareMail"}));
}

// The same fields bound to source member pointers.
class PointerView : public BaseDataBinding<PointerView> {
 public:
  std::string Id = "unset";
  std::optional<int32_t> Sent = -1;
  int32_t First = 0;
  std::string Title;
  static void DescribeBindings(DataBindings<PointerView>& b) {
    // The member pointer carries the source class with it: &Mail::id is read only from a Mail or a
    // subclass, and no field name is looked up.
    b(&PointerView::Id, &Mail::id)(&PointerView::Sent, &Mail::sent)(&PointerView::First, &Row::TIME_SUB1)(
        &PointerView::Title, &Row::TITLE);
  }
};

// One view receives three sources in turn, and each changes only the fields bound to its class. Id
// goes from "unset" to "s1", survives the row, and then becomes "m1".
TEST(DataBindingTest, MemberPointerBindingsCopyFromTheirSourceClassOnly) {
  ZovTest::LogCapture log;
  Row row;
  row.TIME_SUB1 = 10;
  row.TITLE = "Report";
  ShareMail share;  // a subclass of the bound source class, with no sent time
  share.id = "s1";
  PointerView view;
  view.UpdateValue({&share});
  EXPECT_EQ(view.Id, "s1");
  EXPECT_EQ(view.Sent, -1) << "an empty optional leaves the field";
  EXPECT_EQ(view.First, 0) << "row fields are not read from a mail";
  view.UpdateValue({&row});
  EXPECT_EQ(view.First, 10);
  EXPECT_EQ(view.Title, "Report");
  EXPECT_EQ(view.Id, "s1");
  Mail mail;
  mail.id = "m1";
  mail.sent = 7;
  view.UpdateValue({&mail});
  EXPECT_EQ(view.Id, "m1");
  EXPECT_EQ(view.Sent, 7);
  // Fields bound to another class are passed over silently; that is not an error.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

// The hook depends on there being a source, not on anything having been copied. An empty source
// list calls it zero times, so the count stays at 1.
TEST(DataBindingTest, ASourceNoFieldNamesStillRunsTheHook) {
  MailView view;
  Detail unrelated;
  view.UpdateValue({&unrelated});
  EXPECT_EQ(view.Id, "unset");
  EXPECT_EQ(view.after, (std::vector<std::string>{"BindingTest.Detail"}));
  view.UpdateValue({});
  EXPECT_EQ(view.after.size(), 1u);
}

}  // namespace

namespace {

// Two members of the same record type, the source for a list of nested binding objects.
struct Pair : Zov::X::XObject {
  ZOV_RECORD(Pair, Zov::X::XObject, "BindingTest.Pair")
  std::shared_ptr<Detail> first;
  std::shared_ptr<Detail> second;
  static void DescribeFields(Zov::X::Fields<Pair>& f) { f("first", &Pair::first)("second", &Pair::second); }
};

class PairView : public BaseDataBinding<PairView> {
 public:
  // Each element is a DetailView filled from the Detail that the matching member points to.
  std::vector<DetailView> Both;
  std::vector<DetailView> WithMissing;
  static void DescribeBindings(DataBindings<PairView>& b) {
    b(&PairView::Both, DataBindingAttribute::Of<Pair>({"first", "second"}))
     (&PairView::WithMissing, DataBindingAttribute::Of<Pair>({"absent1", "absent2"}));
  }
};

TEST(DataBindingTest, AnArrayOfBindingClassesGetsOneNewObjectPerMember) {
  ZovTest::LogCapture log;
  Pair pair;
  pair.first = std::make_shared<Detail>();
  pair.first->text = "one";  // second stays null: its element stays empty
  PairView view;
  // Three old elements, one with text, show that the list is replaced and not filled in place: the
  // result has two elements and no trace of "old". A null member gives an empty element here,
  // whereas a single nested object would keep its text.
  view.Both = {DetailView(), DetailView(), DetailView()};
  view.Both[0].Text = "old";
  view.UpdateValue({&pair});
  ASSERT_EQ(view.Both.size(), 2u);
  EXPECT_EQ(view.Both[0].Text, "one");
  EXPECT_EQ(view.Both[1].Text, "");
  EXPECT_EQ(view.WithMissing.size(), 2u);  // none of the members exists: empty elements, one error each
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
}

// Equality looks at the value type only, not at the field name or the owning record. Fields that
// compare equal must also have equal hash codes, or a hashed lookup would miss them.
TEST(DataBindingTest, FieldsCompareByTheirDeclaredType) {
  const Zov::Data::FieldTypeEqualityComparer comparer;
  const auto& row = Row::StaticRecordInfo();
  const auto* sub1 = row.FindField("TIME_SUB1");
  const auto* sub2 = row.FindField("TIME_SUB2");
  const auto* title = row.FindField("TITLE");
  const auto* id = Mail::StaticRecordInfo().FindField("id");
  // The lookups must succeed first: two null fields compare equal, so misspelt names could make
  // the checks below pass for the wrong reason.
  ASSERT_TRUE(sub1 && sub2 && title && id);
  EXPECT_TRUE(comparer.Equals(sub1, sub2));
  EXPECT_TRUE(comparer.Equals(title, id)) << "two text fields of different records";
  EXPECT_FALSE(comparer.Equals(sub1, title));
  EXPECT_FALSE(comparer.Equals(sub1, nullptr));
  EXPECT_TRUE(comparer.Equals(nullptr, nullptr)) << "two missing fields both have no type";
  EXPECT_EQ(comparer.GetHashCode(title), comparer.GetHashCode(id));
  EXPECT_EQ(comparer.GetHashCode(nullptr), comparer.GetHashCode(nullptr));
}

}  // namespace
