"""What the syntax checks read of the sources under src/, by a C++ front end.

scripts/check-screen-sends.py, check-row-pointers.py, check-rounding-casts.py and
check-owned-subscriptions.py read the code as the compiler does (libclang,
Debian's python3-clang-14), so that an alias, a using-declaration, spacing, an
initialiser's form or a cast wrapped in a call are the same to them as the
plain spelling. Each source is parsed once for all four: the parse extracts
the few facts the checks need (the sends, the kept row pointers, the captures,
the float-to-integer conversions, the components' subscriptions) as plain
records, and the records of the whole tree are kept in a
cache file named by a hash of every source and of this module (in
$ZOV_SYNTAX_CACHE, else the temporary folder), so the checks
that run side by side in scripts/check.sh share one parse (the first to come
parses, the others wait for its file).

The parse needs no build: every .cpp under src/ is read as it stands with the
project's include path (-Isrc), C++20 and the system headers, a new file that
no build lists included; an include that is not found (a generated header) is
an error the parse goes on past. Headers are read inside the sources that
include them, and a header that no source includes is parsed on its own. To
keep CI's check step short, the standard headers and the headers most sources
include are precompiled once, and the sources of one folder are parsed a few
at a time in one unit (as the build's unity batches are); a batch with any
error is parsed again file by file, so that one file's names never stand in
for another's. The parse runs on every core (ZOV_SYNTAX_JOBS sets how many).

A fact is a tuple whose first item is its kind and second its line:
  ("send", line)                         Net::Web::Manager::Send given a callback
  ("prepare", line)                      a call's PrepareSend given callbacks by hand
  ("no-opening", line, callee, index)    a call whose argument `index` is no opening
  ("no-opening-held", line, callee, index, usr, name)
                                         a call whose argument `index` is the member
                                         or namespace-scope Opening `usr`, which is
                                         no opening unless an "opening-set" names it
  ("opening-set", line, usr)             the kept Opening `usr` is given a value
                                         that may be an opening
  ("passes", line, function, param, callee, index)
                                         `function` gives its Opening parameter
                                         `param` on to `callee` as argument `index`
  ("kept", line, name, what)             a member, namespace-scope or static
                                         variable that reaches a table row
                                         (what = "row") or a store record
                                         ("record") through a pointer or reference
  ("capture", line, name)                a callback that may outlive its call (a
                                         lambda, std::bind's result) keeps a table row
                                         by its pointer (or reference, or a view)
  ("suspended", line, name, wait)        a coroutine reads at `line` the row that
                                         `name` holds by a pointer, taken before the
                                         suspension at line `wait`
  ("coroutine", line, name)              a coroutine whose body was read
  ("float-int", line, column, how)       a float converted to an integer or an
                                         enumeration (how: the cast's form,
                                         "implicit", "compound assignment" for
                                         `count += 0.5`, or the standard
                                         algorithm that stores it, "std::copy")
  ("round-call", line, column, name)           std::lround and its kin, whose result is
                                         unspecified past the range of long
  ("subscribes-this", line, where, what) a method of a component class subscribes
                                         a stream with a callback that reaches the
                                         component (captures `this`, or a default
                                         capture that uses a member); where: "held"
                                         (given to Engine::OwnedDisposable::Set or
                                         Engine::Keep), "local", "returned",
                                         "stored" (assigned, added or put into
                                         something, `what` names the call) or
                                         "dropped"
"""
import hashlib
import json
import multiprocessing
import os
import pathlib
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
LIBCLANG = "/usr/lib/llvm-14/lib/libclang-14.so.1"
CLANG_INCLUDE = "/usr/lib/llvm-14/lib/clang/14.0.6/include"
BATCH = 6
# Standard headers precompiled for every unit; the project's own come from
# the include counts of the tree.
PCH_STD = ("algorithm", "array", "atomic", "chrono", "cmath", "cstdint", "cstring", "deque", "functional",
           "limits", "list", "map", "memory", "mutex", "numeric", "optional", "set", "sstream", "string",
           "string_view", "tuple", "type_traits", "unordered_map", "unordered_set", "utility", "variant",
           "vector")
PCH_PROJECT = 60

RECORD_HOMES = ("src/data/records/", "src/data/state/")
# Calls that run a predicate or comparator before they return: a lambda given
# to one keeps nothing.
RUNS_AT_ONCE = {"erase_if", "sort", "find_if", "any_of", "all_of", "none_of", "count_if", "remove_if",
                "for_each", "transform", "stable_sort", "max_element", "min_element", "partition"}
ROUND_CALLS = {"lround", "llround", "lrint", "llrint", "lroundf", "llroundf", "lrintf", "llrintf", "lroundl",
               "llroundl", "lrintl", "llrintl"}
# Standard algorithms that store what they read or are given into what they
# write (or sum into their initial value): (the arguments read, the one
# written). A float read into an integer there is converted inside the library.
STORING_ALGORITHMS = {
    "accumulate": ((0,), 2), "reduce": ((0,), 2), "inner_product": ((0, 2), 3), "partial_sum": ((0,), 2),
    "inclusive_scan": ((0,), 2), "exclusive_scan": ((0, 3), 2), "adjacent_difference": ((0,), 2),
    "copy": ((0,), 2), "copy_n": ((0,), 2), "copy_backward": ((0,), 2), "move": ((0,), 2),
    "fill": ((2,), 0), "fill_n": ((2,), 0), "iota": ((2,), 0), "replace": ((3,), 0),
}
# Standard types that refer to their elements the way a pointer does.
VIEWS = {"reference_wrapper", "span", "initializer_list"}
# Standard calls that keep copies of their arguments in what they return.
BINDS = {"bind", "bind_front", "bind_back"}
OPENING = "Vantel::Framework::UI::Opening"
COMPONENT = "Engine::Component"
# What ends a subscription with its component.
OWNED_SINKS = {"Engine::OwnedDisposable::Set", "Engine::Keep"}
MANAGER_SEND = "Zov::Net::Web::Manager::Send"

_ci = None


def _clang():
    global _ci
    if _ci is None:
        try:
            import clang.cindex as ci
        except ImportError:  # a python3 of its own (pyenv): the bindings are pure Python
            sys.path.append("/usr/lib/python3/dist-packages")
            import clang.cindex as ci
        if not ci.Config.loaded:
            ci.Config.set_library_file(LIBCLANG)
        _ci = ci
    return _ci


def _system_includes():
    """The include folders of the system libraries the sources use (cairo,
    pango, SDL2), as pkg-config names them; none when it is absent."""
    import subprocess
    try:
        out = subprocess.run(["pkg-config", "--cflags-only-I", "pangocairo", "sdl2"], capture_output=True,
                             text=True, check=False).stdout.split()
    except OSError:
        return []
    return [a for a in out if a.startswith("-I")]


def _args(root, pch=None, system=None):
    args = ["-x", "c++", "-std=c++20", "-I" + str(root / "src"), "-isystem", CLANG_INCLUDE,
            "-Wno-everything", "-ferror-limit=0"] + (system if system is not None else _system_includes())
    if root != ROOT:  # a fixture tree may include the project's headers
        args.append("-I" + str(ROOT / "src"))
    if pch:
        args += ["-include-pch", pch]
    return args


# --- the walk ---------------------------------------------------------------

class _Walk:
    def __init__(self, ci, root, skip_files):
        self.ci = ci
        self.K = ci.CursorKind
        self.T = ci.TypeKind
        self.root = str(root) + "/"
        self.skip = skip_files  # headers already walked by this process
        self.facts = {}  # rel path -> set of facts
        self.walked = set()
        K, T = self.K, self.T
        self.FUNCS = {K.FUNCTION_DECL, K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR, K.CONVERSION_FUNCTION,
                      K.FUNCTION_TEMPLATE}
        self.SCOPES = {K.NAMESPACE, K.CLASS_DECL, K.STRUCT_DECL, K.UNION_DECL, K.CLASS_TEMPLATE,
                       K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION, K.LINKAGE_SPEC, K.UNEXPOSED_DECL}
        self.CLASSES = {K.CLASS_DECL, K.STRUCT_DECL, K.UNION_DECL, K.CLASS_TEMPLATE,
                        K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION}
        self.FLOATS = {T.FLOAT, T.DOUBLE, T.LONGDOUBLE, T.FLOAT128, T.HALF}
        self.INTS = {T.CHAR_U, T.UCHAR, T.CHAR16, T.CHAR32, T.USHORT, T.UINT, T.ULONG, T.ULONGLONG, T.UINT128,
                     T.CHAR_S, T.SCHAR, T.WCHAR, T.SHORT, T.INT, T.LONG, T.LONGLONG, T.INT128}
        self.WRAPPERS = {K.UNEXPOSED_EXPR, K.PAREN_EXPR}
        self.CASTS = {K.CXX_STATIC_CAST_EXPR: "static_cast", K.CSTYLE_CAST_EXPR: "C-style cast",
                      K.CXX_FUNCTIONAL_CAST_EXPR: "functional cast"}
        self._row_cache = {}
        self._component_cache = {}
        self.methods = []  # the functions being walked, innermost last
        self._specialisations = set()  # variable template values read

    def add(self, rel, fact):
        self.facts.setdefault(rel, set()).add(fact)

    def rel_of(self, cursor):
        f = cursor.location.file
        if f is None:
            return None
        name = os.path.normpath(f.name)
        if not name.startswith(self.root):
            return None
        rel = name[len(self.root):]
        return rel if rel.startswith("src/") else None

    # types

    def _classes_through_pointer(self, t, through, depth=0):
        """The class declarations `t` reaches through a pointer or reference
        (template arguments included, function types not)."""
        if depth > 8:
            return
        T = self.T
        t = t.get_canonical()
        k = t.kind
        if k in (T.POINTER, T.LVALUEREFERENCE, T.RVALUEREFERENCE):
            yield from self._classes_through_pointer(t.get_pointee(), True, depth + 1)
        elif k in (T.CONSTANTARRAY, T.INCOMPLETEARRAY):
            yield from self._classes_through_pointer(t.element_type, through, depth + 1)
        elif k == T.RECORD:
            decl = t.get_declaration()
            if through:
                yield decl
            # A class local to a function holds what its members hold: it is
            # a local's way of carrying a row, as a pair is.
            parent = decl.semantic_parent
            if parent is not None and parent.kind in self.FUNCS:
                for field in decl.get_children():
                    if field.kind == self.K.FIELD_DECL:
                        yield from self._classes_through_pointer(field.type, False, depth + 1)
            # A container of row pointers keeps rows; a pointer to a
            # container (or to a shared pointer) of them does not. A view
            # (std::reference_wrapper, std::span, std::initializer_list)
            # refers to its elements as a pointer does.
            view = decl.spelling in VIEWS and self.qualified(decl).startswith("std::")
            n = t.get_num_template_arguments()
            for i in range(max(n, 0)):
                a = t.get_template_argument_type(i)
                if a.kind != T.INVALID:
                    yield from self._classes_through_pointer(a, view, depth + 1)

    def kept_kind(self, t):
        """"row", "record" or None: what a variable of type `t` keeps by a pointer."""
        key = t.get_canonical().spelling
        if key in self._row_cache:
            return self._row_cache[key]
        what = None
        for decl in self._classes_through_pointer(t, False):
            if decl.spelling.endswith("TableItem"):
                what = "row"
                break
            rel = self.rel_of(decl)
            if rel and rel.startswith(RECORD_HOMES) and what is None:
                what = "record"
        self._row_cache[key] = what
        return what

    def row_pointer_kind(self, t):
        """"pointer" or "reference" when `t` is a table row's pointer or
        reference, "holder" when it is a value that refers to rows (a
        std::reference_wrapper or std::span of rows, a list of row pointers),
        else None. A copy of a pointer or a holder still points into the
        table; a reference to a holder counts as a pointer (it may be the
        table's own list)."""
        T = self.T
        c = t.get_canonical()
        if c.kind == T.POINTER:
            kind = "pointer"
        elif c.kind in (T.LVALUEREFERENCE, T.RVALUEREFERENCE):
            kind = "reference"
        else:
            return "holder" if c.kind == T.RECORD and self.kept_kind(c) == "row" else None
        pointee = c.get_pointee().get_canonical()
        if pointee.kind == T.RECORD and pointee.get_declaration().spelling.endswith("TableItem"):
            return kind
        if kind == "reference" and pointee.kind == T.RECORD and self.kept_kind(pointee) == "row":
            return "pointer"
        return None

    def is_opening(self, t):
        c = t.get_canonical()
        if c.kind in (self.T.LVALUEREFERENCE, self.T.RVALUEREFERENCE):
            c = c.get_pointee().get_canonical()
        return c.spelling.replace("const ", "").replace("volatile ", "").strip() == OPENING

    # expressions

    def expr_children(self, c):
        K = self.K
        return [x for x in c.get_children() if x.kind.is_expression() or x.kind == K.INIT_LIST_EXPR]

    def strip(self, c):
        """An expression without its implicit conversions, parentheses,
        copies and std::move."""
        K = self.K
        for _ in range(20):
            if c.kind in self.WRAPPERS:
                kids = self.expr_children(c)
                if len(kids) != 1:
                    return c
                c = kids[0]
            elif c.kind == K.CALL_EXPR:
                ref = c.referenced
                kids = self.expr_children(c)
                if ref is not None and ref.kind == K.CONSTRUCTOR and len(kids) == 1:
                    c = kids[0]
                elif ref is not None and ref.spelling in ("move", "forward") and len(kids) >= 1:
                    c = kids[-1]
                else:
                    return c
            else:
                return c
        return c

    def qualified(self, cursor):
        parts = []
        c = cursor
        K = self.K
        while c is not None and c.kind != K.TRANSLATION_UNIT:
            if c.spelling:
                parts.append(c.spelling)
            c = c.semantic_parent
        return "::".join(reversed(parts))

    def no_opening(self, c, depth=0):
        """True when the expression `c` is an Opening that belongs to no frame:
        Opening::None(), a default-made Opening, a local made of one, or a
        conditional expression either of whose branches is one. An Opening
        kept in a member or at namespace scope answers ("held", usr, name):
        it holds none unless some source sets it (an "opening-set" fact), which
        the check decides over the whole tree. Else False."""
        K = self.K
        if depth > 4:
            return False
        c = self.strip(c)
        if c.kind == K.CALL_EXPR:
            ref = c.referenced
            if ref is not None and ref.spelling == "None" and ref.kind == K.CXX_METHOD and \
                    self.qualified(ref.semantic_parent) == OPENING:
                return True
            if ref is not None and ref.kind == K.CONSTRUCTOR and not self.expr_children(c) and \
                    self.is_opening(c.type):
                return True
            if ref is not None and ref.kind in (K.FUNCTION_DECL, K.CXX_METHOD) and \
                    self.is_opening(ref.result_type) and self.returns_none(ref, depth):
                return True
            return False
        if c.kind in (K.INIT_LIST_EXPR, K.UNEXPOSED_EXPR, K.CXX_FUNCTIONAL_CAST_EXPR) and \
                self.is_opening(c.type) and not self.expr_children(c):
            return True
        if c.kind == K.CONDITIONAL_OPERATOR:
            kids = self.expr_children(c)
            held = False
            for branch in kids[1:]:
                got = self.no_opening(branch, depth + 1)
                if got is True:
                    return True
                held = held or got
            return held
        if c.kind in (K.DECL_REF_EXPR, K.MEMBER_REF_EXPR):
            ref = c.referenced
            if ref is None or not self.is_opening(ref.type):
                return False
            if ref.kind == K.VAR_DECL and ref.semantic_parent is not None and ref.semantic_parent.kind in self.FUNCS:
                held = False
                for value in self.local_values(ref):
                    got = True if value is None else self.no_opening(value, depth + 1)
                    if got is True:
                        return True
                    held = held or got
                return held
            if ref.kind in (K.FIELD_DECL, K.VAR_DECL):
                return ("held", ref.get_usr(), ref.spelling)
        return False

    def kept_opening(self, c):
        """The usr of the member or namespace-scope Opening the expression
        `c` names, else None."""
        K = self.K
        c = self.strip(c)
        if c.kind in (K.DECL_REF_EXPR, K.MEMBER_REF_EXPR):
            ref = c.referenced
            if ref is not None and ref.kind in (K.FIELD_DECL, K.VAR_DECL) and self.is_opening(ref.type) and \
                    not (ref.semantic_parent is not None and ref.semantic_parent.kind in self.FUNCS and
                         ref.storage_class != self.ci.StorageClass.STATIC):
                return ref.get_usr()
        return None

    def opening_set(self, rel, line, usr, value):
        """Records that the kept Opening `usr` is given `value` (None: a
        value the walk cannot see, taken as an opening)."""
        if usr and (value is None or self.no_opening(value) is not True):
            self.add(rel, ("opening-set", line, usr))

    # the walk itself

    def walk_unit(self, tu):
        K = self.K
        for top in tu.cursor.get_children():
            self.decl(top, None)
        return self

    def decl(self, c, rel, in_function=False):
        """A declaration at namespace or class scope (or a local class)."""
        K = self.K
        file_rel = self.rel_of(c)
        if file_rel is None:
            return
        if file_rel in self.skip:
            return
        self.walked.add(file_rel)
        rel = file_rel
        kind = c.kind
        if kind in self.SCOPES:
            for child in c.get_children():
                # A variable template's value (a lambda) stands under its
                # declaration as an expression of its own.
                if child.kind.is_expression():
                    self.expr(child, rel, None, [])
                else:
                    self.decl(child, rel, in_function)
            return
        if kind in self.FUNCS:
            self.function(c, rel)
            return
        if kind in (K.FIELD_DECL, K.VAR_DECL):
            self.storage(c, rel, in_function)
            inits = []
            for child in c.get_children():
                if child.kind.is_expression():
                    inits.append(child)
                    self.expr(child, rel, None, [])
            if inits and self.is_opening(c.type):
                self.opening_set(rel, c.location.line, c.get_usr(), inits[-1])
            return

    def storage(self, c, rel, in_function):
        K = self.K
        if c.kind == K.FIELD_DECL:
            keeps = not in_function
        else:
            parent = c.semantic_parent
            at_namespace = parent is not None and parent.kind in (K.NAMESPACE, K.TRANSLATION_UNIT)
            static = c.storage_class == self.ci.StorageClass.STATIC
            keeps = (at_namespace or static or (parent is not None and parent.kind in self.CLASSES)) and \
                not (in_function and not static)
        if keeps:
            what = self.kept_kind(c.type)
            if what:
                self.add(rel, ("kept", c.location.line, c.spelling, what))

    def body_of(self, x):
        """(the statements a function's body holds, whether it is a
        coroutine's) when `x`, a child of a function or a lambda, is its
        body, else (None, False). A coroutine's body (CoroutineBodyStmt,
        unexposed) holds the function's own compound statement first, then
        what the compiler adds (the promise, the initial and final
        suspensions); a function-try-block's, the try statement."""
        K = self.K
        if x.kind in (K.COMPOUND_STMT, K.CXX_TRY_STMT):
            return x, False
        if x.kind == K.UNEXPOSED_STMT:
            first = next(iter(x.get_children()), None)
            if first is not None and first.kind == K.COMPOUND_STMT:
                return first, True
        return None, False

    def function(self, c, rel):
        self.methods.append(c)
        try:
            self._function(c, rel)
        finally:
            self.methods.pop()

    def _function(self, c, rel):
        K = self.K
        body = None
        coroutine = False
        params = {}
        index = 0
        member = None  # the Opening member a constructor initialiser names
        for child in c.get_children():
            if child.kind == K.PARM_DECL:
                if self.is_opening(child.type):
                    params[child.hash] = index
                index += 1
                continue
            found, is_coroutine = self.body_of(child)
            if found is not None:
                body, coroutine = found, is_coroutine
            elif child.kind.is_expression() or child.kind == K.MEMBER_REF:
                # constructor initialisers: a member's name, then its value
                if child.kind == K.MEMBER_REF:
                    ref = child.referenced
                    member = ref if ref is not None and self.is_opening(ref.type) else None
                else:
                    if member is not None:
                        self.opening_set(rel, child.location.line, member.get_usr(), child)
                    member = None
                self.expr(child, rel, (c.spelling, params), [])
        if body is not None:
            # A member of a class template's instantiation is declared in the
            # header but its body may stand in a source: what the body holds
            # is named at the body's own file.
            rel = self.rel_of(body) or rel
            if coroutine:
                self.add(rel, ("coroutine", body.extent.start.line, c.spelling))
                self.suspended(c, body, rel)
            self.expr(body, rel, (c.spelling, params), [])

    # what a coroutine keeps across a suspension

    def suspended(self, fn, body, rel):
        """A table row held by a pointer or reference (or a view of rows) in a
        coroutine's parameter or local, and read after a co_await or co_yield
        that came after it was taken: the tables may be loaded again while the
        coroutine waits, which frees the row. Also a read inside a loop that
        suspends, of a row taken before the loop. A row taken again after the
        wait (`row = Find(...)`) is a fresh one."""
        K = self.K
        holders = {}  # hash -> (cursor, offset from which it holds)
        for x in fn.get_children():
            if x.kind == K.PARM_DECL and self.row_pointer_kind(x.type):
                holders[x.hash] = (x, x.extent.end.offset)
        waits, loops, uses, sets = [], [], [], []
        LOOPS = {K.FOR_STMT, K.WHILE_STMT, K.DO_STMT, K.CXX_FOR_RANGE_STMT}

        def visit(x, in_lambda):
            kind = x.kind
            if kind in self.CLASSES:
                return
            if kind == K.LAMBDA_EXPR:
                in_lambda = True
            elif not in_lambda:
                # A structured binding is an unexposed declaration of its own.
                if kind in (K.VAR_DECL, K.UNEXPOSED_DECL) and self.row_pointer_kind(x.type):
                    holders[x.hash] = (x, x.extent.end.offset)
                elif kind in LOOPS:
                    loops.append((x.extent.start.offset, x.extent.end.offset))
                elif kind == K.UNEXPOSED_EXPR and self.is_suspension(x):
                    waits.append((x.extent.start.offset, x.extent.end.offset, x.location.line))
                elif kind == K.BINARY_OPERATOR:
                    kids = self.expr_children(x)
                    if len(kids) == 2 and self.is_assignment(x, kids[0]):
                        lhs = self.strip(kids[0])
                        if lhs.kind == K.DECL_REF_EXPR and lhs.referenced is not None:
                            sets.append((lhs.referenced.hash, x.extent.end.offset, lhs.extent.start.offset))
            if kind == K.DECL_REF_EXPR and x.referenced is not None:
                uses.append((x.referenced.hash, x.extent.start.offset, x.location.line))
            for k in x.get_children():
                visit(k, in_lambda)

        visit(body, False)
        if not holders or not waits:
            return
        lhs_offsets = {(h, at) for h, _, at in sets}
        for h, at, line in sorted(uses, key=lambda u: u[1]):
            if h not in holders or (h, at) in lhs_offsets:
                continue
            v, since = holders[h]
            fault = None
            for start, end, wait_line in waits:
                after = since <= start and end <= at and \
                    not any(sh == h and end <= set_at <= at for sh, set_at, _ in sets)
                again = any(ls <= start and end <= le and ls <= at <= le and not ls <= since <= le
                            for ls, le in loops)
                if after or again:
                    fault = wait_line
                    break
            if fault is not None:
                self.add(rel, ("suspended", line, v.spelling, fault))
                del holders[h]

    def is_suspension(self, x):
        """A co_await or co_yield: an expression whose parts are the awaiter's
        await_ready, await_suspend and await_resume."""
        K = self.K
        kids = self.expr_children(x)
        return len(kids) >= 3 and kids[-1].kind == K.CALL_EXPR and kids[-1].spelling == "await_resume"

    def is_assignment(self, x, lhs):
        """Whether the binary operator `x` is a plain `=` (the token after its
        left-hand side)."""
        end = lhs.extent.end.offset
        for t in x.get_tokens():
            if t.extent.start.offset >= end:
                return t.spelling == "="
        return False

    def expr(self, c, rel, fn, stack):
        """Statements and expressions inside a function."""
        K = self.K
        kind = c.kind
        if kind == K.LAMBDA_EXPR:
            self.lambda_(c, rel, fn, stack)
        elif kind == K.CALL_EXPR:
            self.call(c, rel, fn, stack)
        elif kind in self.CASTS:
            kids = self.expr_children(c)
            if kids and (self.is_int(c.type) or self.is_enum(c.type)) and self.is_float(kids[-1].type):
                self.add(rel, ("float-int", c.location.line, c.location.column, self.CASTS[kind]))
        elif kind == K.UNEXPOSED_EXPR:
            # An implicit conversion; under an explicit cast it is the cast's own.
            kids = self.expr_children(c)
            if len(kids) == 1 and self.is_int(c.type) and self.is_float(kids[0].type):
                parent = stack[-1] if stack else None
                how = self.CASTS.get(parent.kind, "implicit") if parent is not None else "implicit"
                at = parent if how != "implicit" else c
                self.add(rel, ("float-int", at.location.line, at.location.column, how))
        elif kind == K.COMPOUND_ASSIGNMENT_OPERATOR:
            # `count += 0.5`: the sum is made in the float and converted back
            # to the integer with no conversion node of its own.
            kids = self.expr_children(c)
            if len(kids) == 2 and self.is_int(kids[0].type) and self.is_float(kids[1].type):
                self.add(rel, ("float-int", c.location.line, c.location.column, "compound assignment"))
        elif kind == K.INIT_LIST_EXPR:
            # An aggregate's Opening members given in braces.
            t = c.type.get_canonical()
            if t.kind == self.T.RECORD:
                fields = [f for f in t.get_declaration().get_children() if f.kind == K.FIELD_DECL]
                for field, value in zip(fields, self.expr_children(c)):
                    if self.is_opening(field.type):
                        self.opening_set(rel, c.location.line, field.get_usr(), value)
        elif kind in (K.VAR_DECL,):
            self.storage(c, rel, True)
        elif kind == K.DECL_REF_EXPR:
            self.variable_template_use(c)
        elif kind in self.CLASSES:
            for child in c.get_children():
                self.decl(child, rel, True)
            return
        stack.append(c)
        for child in c.get_children():
            self.expr(child, rel, fn, stack)
        stack.pop()

    def is_int(self, t):
        return t.get_canonical().kind in self.INTS

    def variable_template_use(self, c):
        """A use of a variable template: the value made for its arguments
        (a lambda of floats where the template wrote `T`) is read once, at
        the template's own file, as the compiler reads it only when used."""
        K = self.K
        ref = c.referenced
        if ref is None or ref.kind != K.UNEXPOSED_DECL or ref.hash in self._specialisations:
            return
        parent = ref.semantic_parent
        if parent is None or parent.kind not in (K.NAMESPACE, K.TRANSLATION_UNIT):
            return
        self._specialisations.add(ref.hash)
        rel = self.rel_of(ref)
        if rel is None:
            return
        for child in ref.get_children():
            if child.kind.is_expression():
                self.expr(child, rel, None, [])

    def is_float(self, t):
        return t.get_canonical().kind in self.FLOATS

    def is_enum(self, t):
        return t.get_canonical().kind == self.T.ENUM

    def value_type(self, t, depth=0):
        """The number type an argument of a standard algorithm stands for: a
        number itself, what a pointer points to, an iterator's element (its
        first template argument's, as the library's iterators and inserters
        name their pointer or container)."""
        T = self.T
        c = t.get_canonical()
        if c.kind in (T.LVALUEREFERENCE, T.RVALUEREFERENCE):
            c = c.get_pointee().get_canonical()
        if c.kind in self.FLOATS or c.kind in self.INTS or depth > 3:
            return c
        if c.kind == T.POINTER:
            return self.value_type(c.get_pointee(), depth + 1)
        if c.kind == T.RECORD and c.get_num_template_arguments() > 0:
            a = c.get_template_argument_type(0)
            if a.kind != T.INVALID:
                return self.value_type(a, depth + 1)
        return c

    def call(self, c, rel, fn, stack=()):
        K = self.K
        ref = c.referenced
        if ref is None:
            name = c.spelling
            qualified = name
        else:
            if ref.kind == K.CONSTRUCTOR:
                return
            name = ref.spelling
            qualified = None
        line = c.location.line
        args = list(c.get_arguments())
        # An argument not written at the call (a default) lies outside it.
        start, end = c.extent.start.offset, c.extent.end.offset
        written = [a for a in args if a.extent.start.file is not None and
                   start <= a.extent.start.offset <= end and a.extent.start.file.name == c.extent.start.file.name]
        if name in ROUND_CALLS:
            self.add(rel, ("round-call", line, c.location.column, name))
        if name == "Subscribe" and ref is not None and ref.kind == K.CXX_METHOD and \
                self.qualified(ref).startswith("Rx::"):
            self.subscription(c, rel, stack)
        if name in STORING_ALGORITHMS and ref is not None and self.qualified(ref).startswith("std::"):
            sources, target = STORING_ALGORITHMS[name]
            if target < len(args) and self.is_int(self.value_type(args[target].type)) and \
                    any(i < len(args) and self.is_float(self.value_type(args[i].type)) for i in sources):
                self.add(rel, ("float-int", line, c.location.column, "std::" + name))
        if name == "operator=" and len(args) == 2:
            self.opening_set(rel, line, self.kept_opening(args[0]), args[1])
        elif ref is not None and ref.kind in (K.FUNCTION_DECL, K.CXX_METHOD):
            # A kept Opening handed to a non-const reference (a swap) may be set there.
            params = None
            for i, a in enumerate(args):
                if not self.is_opening(a.type):
                    continue
                if params is None:
                    params = [p.type.get_canonical() for p in ref.get_arguments()]
                t = params[i] if i < len(params) else None
                if t is not None and t.kind == self.T.LVALUEREFERENCE and \
                        not t.get_pointee().is_const_qualified():
                    self.opening_set(rel, line, self.kept_opening(a), None)
        if name in BINDS and ref is not None and self.qualified(ref).startswith("std::") and \
                not self.runs_at_once(list(stack)):
            # What std::bind is given it keeps, as a lambda's copy capture does.
            for a in args[1:]:
                if self.row_pointer_kind(a.type) in ("pointer", "holder"):
                    named = next((x.spelling for x in a.walk_preorder() if x.kind == K.DECL_REF_EXPR and
                                  self.row_pointer_kind(x.type)), None) or a.spelling or "an argument"
                    self.add(rel, ("capture", line, named))
        if name == "Send" and ref is not None:
            qualified = self.qualified(ref)
        elif ref is None and MANAGER_SEND in self.candidates(c):
            qualified = MANAGER_SEND
        if qualified == MANAGER_SEND:
            rest = [a for a in written[1:4] if not self.is_lock(a)]
            if any(not self.empty_callback(a) for a in rest):
                self.add(rel, ("send", line))
        elif name in ("PrepareSend",) and written:
            self.add(rel, ("prepare", line))
        if ref is not None and len(written) < len(args) and ref.kind in (K.FUNCTION_DECL, K.CXX_METHOD):
            # An opening left to its default: the default stands where the call does.
            decl_params = list(ref.get_arguments())
            for i in range(len(written), min(len(args), len(decl_params))):
                if self.is_opening(decl_params[i].type) and self.default_is_none(ref, i):
                    self.add(rel, ("no-opening", line, name, i))
        for i, a in enumerate(written):
            if not self.is_opening(a.type):
                continue
            if name in ("move", "forward"):
                continue
            got = self.no_opening(a)
            if got is True:
                self.add(rel, ("no-opening", line, name, i))
            elif got:
                self.add(rel, ("no-opening-held", line, name, i, got[1], got[2]))
            elif fn is not None and fn[1]:
                s = self.strip(a)
                if s.kind == K.DECL_REF_EXPR and s.referenced is not None and s.referenced.hash in fn[1]:
                    self.add(rel, ("passes", line, fn[0], fn[1][s.referenced.hash], name, i))

    def candidates(self, c):
        """The qualified names of the functions an unresolved call (one in a
        template, whose arguments depend on its parameters) may be."""
        K = self.K
        callee = next(iter(c.get_children()), None)
        for _ in range(5):
            if callee is None or callee.kind not in self.WRAPPERS:
                break
            callee = next(iter(callee.get_children()), None)
        if callee is None or callee.kind != K.DECL_REF_EXPR:
            return set()
        ref = callee.referenced
        if ref is None or ref.kind != K.OVERLOADED_DECL_REF:
            return set()
        lib = self.ci.conf.lib
        return {self.qualified(lib.clang_getOverloadedDecl(ref, i)) for i in range(lib.clang_getNumOverloadedDecls(ref))}

    def default_is_none(self, function, index):
        """Whether the parameter `index` of `function` defaults to no opening,
        in any of its declarations."""
        decls = [function, function.canonical] + ([function.get_definition()] if function.get_definition() else [])
        for d in decls:
            params = [p for p in d.get_children() if p.kind == self.K.PARM_DECL]
            if index < len(params):
                values = self.expr_children(params[index])
                if values and self.no_opening(values[-1]) is True:
                    return True
        return False

    def returns_none(self, function, depth):
        """Whether a function returning an Opening returns no opening on any
        of its paths (its body read where the parse has it)."""
        K = self.K
        body = function.get_definition()
        if body is None:
            return False
        pending = list(body.get_children())
        while pending:
            x = pending.pop()
            if x.kind in (K.LAMBDA_EXPR,) or x.kind in self.CLASSES:
                continue
            if x.kind == K.RETURN_STMT:
                values = self.expr_children(x)
                if values and self.no_opening(values[-1], depth + 1) is True:
                    return True
            pending.extend(x.get_children())
        return False

    def local_values(self, var):
        """The values a local Opening is given: its initialiser (unless it is
        default-made and assigned later) and each assignment to it in its
        function."""
        K = self.K
        inits = self.expr_children(var)
        assigned = []
        fn = var.semantic_parent
        for x in fn.walk_preorder() if fn is not None else ():
            if x.kind != K.CALL_EXPR or x.spelling != "operator=":
                continue
            args = list(x.get_arguments())
            if len(args) != 2:
                continue
            lhs = self.strip(args[0])
            if lhs.kind == K.DECL_REF_EXPR and lhs.referenced is not None and lhs.referenced == var:
                assigned.append(args[1])
        if not inits:
            return assigned or [None]
        made = self.strip(inits[-1])
        default_made = made.kind == K.CALL_EXPR and made.referenced is not None and \
            made.referenced.kind == K.CONSTRUCTOR and not self.expr_children(made)
        return assigned if assigned and default_made else [inits[-1]] + assigned

    def is_lock(self, a):
        return "LockType" in a.type.get_canonical().spelling

    def empty_callback(self, a):
        """nullptr, {} or an OnComplete made of nothing."""
        K = self.K
        s = a
        for _ in range(10):
            if s.kind in self.WRAPPERS or (s.kind == K.CALL_EXPR and s.referenced is not None and
                                           s.referenced.kind == K.CONSTRUCTOR):
                kids = self.expr_children(s)
                if not kids:
                    return True
                if len(kids) != 1:
                    return False
                s = kids[0]
            else:
                break
        if s.kind in (K.CXX_NULL_PTR_LITERAL_EXPR,):
            return True
        if s.kind in (K.INIT_LIST_EXPR, K.CXX_FUNCTIONAL_CAST_EXPR) and not self.expr_children(s):
            return True
        return False

    # subscriptions of components

    def is_component(self, decl, depth=0):
        """Whether the class `decl` is Engine::Component or derives from it."""
        K = self.K
        if decl is None or depth > 30:
            return False
        key = decl.get_usr() or decl.hash
        if key in self._component_cache:
            return self._component_cache[key]
        self._component_cache[key] = False  # a cycle through a broken parse
        found = self.qualified(decl) == COMPONENT
        bases = [x for x in decl.get_children() if x.kind == K.CXX_BASE_SPECIFIER]
        if not found and not bases:
            # A specialization made from a template: the template has the bases.
            template = self.ci.conf.lib.clang_getSpecializedCursorTemplate(decl)
            if template is not None and not template.kind.is_invalid() and template != decl:
                found = self.is_component(template, depth + 1)
        for b in bases:
            if found:
                break
            d = b.type.get_canonical().get_declaration()
            if d is None or d.kind.is_invalid():
                d = b.referenced
            found = self.is_component(d, depth + 1)
        self._component_cache[key] = found
        return found

    def component_method(self):
        K = self.K
        for fn in reversed(self.methods):
            if fn.kind in (K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR, K.FUNCTION_TEMPLATE):
                parent = fn.semantic_parent
                return parent is not None and parent.kind in self.CLASSES and self.is_component(parent)
            return False
        return False

    def reaches_this(self, lam):
        """Whether a lambda's callback reaches the object of the method it is
        written in: `this` or `*this` captured, or a default capture whose body
        names a member without an object."""
        K = self.K
        default, _ = self.capture_modes(lam)
        tokens = []
        depth = 0
        for t in lam.get_tokens():
            if t.spelling == "[":
                depth += 1
                if depth == 1:
                    continue
            elif t.spelling == "]":
                depth -= 1
                if depth == 0:
                    break
            tokens.append(t.spelling)
        if "this" in tokens:
            return True
        if default is None:
            return False
        for x in lam.walk_preorder():
            if x.kind == K.CXX_THIS_EXPR:
                return True
            if x.kind in (K.MEMBER_REF_EXPR,) and not self.expr_children(x):
                r = x.referenced
                if r is not None and r.kind in (K.FIELD_DECL, K.CXX_METHOD) and not r.is_static_method():
                    return True
        return False

    def subscription(self, c, rel, stack):
        K = self.K
        if not self.component_method():
            return
        if not any(x.kind == K.LAMBDA_EXPR and self.reaches_this(x) for x in c.walk_preorder()):
            return
        where, what = "dropped", ""
        below = c
        for up in reversed(stack):
            if up.kind in self.WRAPPERS:
                below = up
                continue
            if up.kind == K.CALL_EXPR:
                r = up.referenced
                if r is not None and (r.kind == K.CONSTRUCTOR or r.spelling in ("move", "forward")):
                    below = up
                    continue
                q = self.qualified(r) if r is not None else up.spelling
                if q in OWNED_SINKS:
                    where = "held"
                else:
                    where, what = "stored", (r.spelling if r is not None else up.spelling)
                break
            if up.kind == K.MEMBER_REF_EXPR:
                # the subscription's own member called: `.AddTo(group)`
                where, what = "stored", up.spelling
                break
            if up.kind == K.BINARY_OPERATOR:
                where, what = "stored", "="
                break
            if up.kind == K.VAR_DECL:
                where = "local"
                break
            if up.kind == K.RETURN_STMT:
                where = "returned"
                break
            break
        self.add(rel, ("subscribes-this", c.location.line, where, what))

    def lambda_(self, c, rel, fn, stack):
        K = self.K
        at_once = self.runs_at_once(stack)
        start, end = c.extent.start.offset, c.extent.end.offset
        children = list(c.get_children())
        body, coroutine, holder = None, False, None
        for x in children:
            found, is_coroutine = self.body_of(x)
            if found is not None:
                body, coroutine, holder = found, is_coroutine, x
        if coroutine:
            self.add(rel, ("coroutine", c.location.line, "lambda"))
            self.suspended(c, body, rel)
        if not at_once:
            default, modes = self.capture_modes(c)
            body_start = body.extent.start.offset if body is not None else end
            found = {}
            for x in children:
                if x.kind == K.VARIABLE_REF and x.referenced is not None:
                    v = x.referenced
                    inside = v.location.file is not None and start <= v.location.offset < body_start
                    p = self.row_pointer_kind(v.type)
                    if inside and p:  # an init capture that holds a row
                        found[v.spelling] = x.location.line
            if body is not None:
                for x in body.walk_preorder():
                    if x.kind != K.DECL_REF_EXPR:
                        continue
                    v = x.referenced
                    if v is None or v.kind not in (K.VAR_DECL, K.PARM_DECL, K.UNEXPOSED_DECL):
                        continue
                    loc = v.location
                    if loc.file is None or start <= loc.offset <= end or \
                            loc.file.name != c.location.file.name:
                        continue
                    p = self.row_pointer_kind(v.type)
                    if not p:
                        continue
                    if v.kind == K.VAR_DECL and v.storage_class == self.ci.StorageClass.STATIC:
                        continue
                    parent = v.semantic_parent
                    if parent is None or parent.kind not in self.FUNCS and parent.kind != K.UNEXPOSED_DECL:
                        continue
                    mode = modes.get(v.spelling, default)
                    if mode is None:
                        continue
                    if p == "pointer" or (p == "holder") == (mode == "copy"):
                        found.setdefault(v.spelling, c.location.line)
            for name, _ in found.items():
                self.add(rel, ("capture", c.location.line, name))
        stack.append(c)
        for x in children:
            if x is holder:
                self.expr(body, rel, fn, stack)
            elif x.kind.is_expression():
                self.expr(x, rel, fn, stack)
        stack.pop()

    def capture_modes(self, c):
        """The default capture ("copy", "ref" or None) and each named one's."""
        default, modes = None, {}
        tokens = []
        depth = 0
        for t in c.get_tokens():
            s = t.spelling
            if s == "[":
                depth += 1
                if depth == 1:
                    continue
            elif s == "]":
                depth -= 1
                if depth == 0:
                    break
            tokens.append(s)
        items, cur, depth = [], [], 0
        for s in tokens:
            if s in "([{":
                depth += 1
            elif s in ")]}":
                depth -= 1
            if s == "," and depth == 0:
                items.append(cur)
                cur = []
            else:
                cur.append(s)
        if cur:
            items.append(cur)
        for item in items:
            if item == ["="]:
                default = "copy"
            elif item == ["&"]:
                default = "ref"
            elif item and item[0] == "&" and len(item) > 1:
                modes[item[1]] = "ref"
            elif item and item[0] not in ("this", "*"):
                modes[item[0]] = "copy"
        return default, modes

    def runs_at_once(self, stack):
        K = self.K
        for c in reversed(stack):
            if c.kind in self.WRAPPERS:
                continue
            if c.kind == K.CALL_EXPR:
                ref = c.referenced
                if ref is None:
                    return c.spelling in RUNS_AT_ONCE
                if ref.kind == K.CONSTRUCTOR:
                    continue
                if ref.spelling in RUNS_AT_ONCE:
                    return True
                if ref.kind in (K.FUNCTION_DECL, K.FUNCTION_TEMPLATE) and self.qualified(ref).startswith("std::"):
                    return True
                return False
            return False
        return False


# --- the parse of the tree --------------------------------------------------

_worker = {}


def _init_worker(root, pch):
    ci = _clang()
    _worker["index"] = ci.Index.create(excludeDecls=bool(pch))
    system = _system_includes()
    _worker["args"] = _args(pathlib.Path(root), pch, system)
    _worker["plain"] = _args(pathlib.Path(root), None, system)
    _worker["root"] = pathlib.Path(root)
    _worker["seen"] = set()
    _worker["broken"] = False


class _Broken(Exception):
    """The front end failed to read a unit at all (it recovered from a crash):
    this process's libclang is not to be trusted with another."""


def _parse(paths, header=False):
    """Facts of the files of one batch, or None when the batch has errors."""
    ci = _clang()
    if _worker["broken"]:
        raise _Broken()
    index, args, root = _worker["index"], _worker["args"], _worker["root"]
    if header:
        args = [a if a != "c++" else "c++-header" for a in args]
    if len(paths) == 1:
        plain = _worker["plain"] if not header else [a if a != "c++" else "c++-header" for a in _worker["plain"]]
        try:
            tu = index.parse(str(root / paths[0]), args=args)
        except ci.TranslationUnitLoadError:
            # The precompiled header is refused when one of its headers changed
            # since it was made (an edit while the check runs): read the file
            # without it.
            try:
                tu = index.parse(str(root / paths[0]), args=plain)
            except ci.TranslationUnitLoadError:
                _worker["broken"] = True
                raise _Broken()
        if any(d.severity >= ci.Diagnostic.Error for d in tu.diagnostics):
            # A name the precompiled headers make ambiguous: read it without them.
            try:
                again = index.parse(str(root / paths[0]), args=plain)
            except ci.TranslationUnitLoadError:
                _worker["broken"] = True
                raise _Broken()
            if sum(d.severity >= ci.Diagnostic.Error for d in again.diagnostics) < \
                    sum(d.severity >= ci.Diagnostic.Error for d in tu.diagnostics):
                tu = again
    else:
        name = str(root / "src" / ".zov-syntax-batch.cpp")
        text = "".join(f'#include "{root / p}"\n' for p in paths)
        try:
            tu = index.parse(name, args=args, unsaved_files=[(name, text)])
        except ci.TranslationUnitLoadError:
            return None  # read again file by file
    errors = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    if errors and len(paths) > 1:
        return None
    walk = _Walk(ci, root, _worker["seen"]).walk_unit(tu)
    _worker["seen"].update(w for w in walk.walked if w.endswith((".h", ".hpp")))
    return ({k: sorted(v) for k, v in walk.facts.items()}, sorted(walk.walked),
            [f"{d.location.file}:{d.location.line}: {d.spelling}" for d in errors[:3]])


def _job(job):
    """(facts, walked files, error lines, jobs to run again in a fresh process)."""
    paths, header = job
    try:
        got = _parse(paths, header)
        if got is not None:
            return got + ([],)
        facts, walked, errors, again = {}, [], [], []
        for p in paths:
            try:
                f, w, e = _parse([p], header)
            except _Broken:
                again.append(([p], header))
                continue
            for k, v in f.items():
                facts.setdefault(k, []).extend(v)
            walked += w
            errors += e
        return facts, walked, errors, again
    except _Broken:
        return {}, [], [], [([p], header) for p in paths]




def _sources(root):
    cpps, headers = [], []
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".cpp", ".cc"):
            cpps.append(path.relative_to(root).as_posix())
        elif path.suffix in (".h", ".hpp"):
            headers.append(path.relative_to(root).as_posix())
    return cpps, headers


def _pch(root, headers, folder):
    """A precompiled header of the standard headers and the project headers
    most sources include; its facts come from walking it once."""
    ci = _clang()
    counts = {}
    import re
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    for h in headers + _sources(root)[0]:
        for inc in include.findall((root / h).read_text(errors="replace")):
            counts[inc] = counts.get(inc, 0) + 1
    project = [h for h, _ in sorted(counts.items(), key=lambda kv: -kv[1])
               if (root / "src" / h).is_file()][:PCH_PROJECT]
    text = "".join(f"#include <{h}>\n" for h in PCH_STD) + "".join(f'#include "{h}"\n' for h in project)
    source = os.path.join(folder, "zov-syntax-pch.h")
    with open(source, "w") as f:
        f.write(text)
    args = [a if a != "c++" else "c++-header" for a in _args(root)]
    tu = ci.Index.create().parse(source, args=args)
    errors = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    walk = _Walk(ci, root, set()).walk_unit(tu)
    if errors:
        return None, walk
    out = os.path.join(folder, "zov-syntax.pch")
    tu.save(out)
    return out, walk


def _tree_key(root, files):
    h = hashlib.sha1()
    h.update(pathlib.Path(__file__).read_bytes())
    h.update(str(root).encode())
    for rel in files:
        h.update(rel.encode() + b"\0")
        h.update((root / rel).read_bytes())
    return h.hexdigest()[:20]


def _parse_tree(root, jobs):
    cpps, headers = _sources(root)
    with tempfile.TemporaryDirectory(prefix="zov-syntax.") as folder:
        pch, pch_walk = _pch(root, headers, folder)
        facts = {k: set(v) for k, v in pch_walk.facts.items()}
        walked = set(pch_walk.walked) if pch else set()
        batches, current, folder_of = [], [], None
        for rel in cpps:
            d = os.path.dirname(rel)
            if current and (d != folder_of or len(current) >= BATCH):
                batches.append((current, False))
                current = []
            current.append(rel)
            folder_of = d
        if current:
            batches.append((current, False))
        errors = []
        again = []

        def take(results):
            for f, w, e, a in results:
                for k, v in f.items():
                    facts.setdefault(k, set()).update(map(tuple, v))
                walked.update(w)
                errors.extend(e)
                again.extend(a)

        with multiprocessing.Pool(jobs, initializer=_init_worker, initargs=(str(root), pch)) as pool:
            take(pool.imap_unordered(_job, batches))
            alone = [([h], True) for h in headers if h not in walked]
            take(pool.imap_unordered(_job, alone))
        # A unit the front end could not read at all left its process's
        # libclang unsound, and every unit after it there: each is read again
        # in a process of its own. One that fails there too is named.
        retry, again = again, []
        if retry:
            with multiprocessing.Pool(jobs, initializer=_init_worker, initargs=(str(root), pch),
                                      maxtasksperchild=1) as pool:
                take(pool.imap_unordered(_job, retry))
        unread = sorted(p for paths, _ in again for p in paths)
    return {k: sorted(v) for k, v in facts.items()}, errors, unread


def tree_facts(root=ROOT, jobs=None):
    """{path under root: [fact, ...]} for every source under root/src, and
    the first error lines of the parse (a missing header, say), from the
    cache when the tree is unchanged."""
    root = pathlib.Path(root).resolve()
    cpps, headers = _sources(root)
    key = _tree_key(root, cpps + headers)
    cache_dir = pathlib.Path(os.environ.get("ZOV_SYNTAX_CACHE") or
                             (pathlib.Path(tempfile.gettempdir()) / f"zov-syntax-{os.getuid()}"))
    cache_dir.mkdir(parents=True, exist_ok=True)
    cache = cache_dir / f"{key}.json"
    import fcntl
    with open(cache_dir / f"{key}.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if cache.exists():
            data = json.loads(cache.read_text())
        else:
            jobs = jobs or int(os.environ.get("ZOV_SYNTAX_JOBS") or 0) or os.cpu_count() or 1
            facts, errors, unread = _parse_tree(root, jobs)
            data = {"facts": facts, "errors": errors, "unread": unread}
            tmp = cache.with_suffix(".tmp")
            tmp.write_text(json.dumps(data))
            tmp.replace(cache)
    if data["unread"]:
        # A check that could not read a file cannot say it is clean.
        raise SystemExit("cpp_syntax: the front end could not read " + ", ".join(data["unread"]))
    return {k: [tuple(f) for f in v] for k, v in data["facts"].items()}, data["errors"]


if __name__ == "__main__":
    import time
    start = time.time()
    facts, errors = tree_facts(sys.argv[1] if len(sys.argv) > 1 else ROOT)
    kinds = {}
    for v in facts.values():
        for f in v:
            kinds[f[0]] = kinds.get(f[0], 0) + 1
    print(f"cpp_syntax: {len(facts)} files with facts {kinds}, {len(errors)} error lines, "
          f"{time.time() - start:.1f} s")
    for e in errors[:20]:
        print(e)
