// A stand-in for the desktop portal's file chooser on a test's private session bus. It owns the
// portal's name, and for each OpenFile request prints what it was asked (parent, title, options)
// and answers through a Response signal on the request object, as the real portal does.
// Usage: fake_file_portal ANSWER, where ANSWER is the path of the file to choose, "cancel" (the
// player closed the chooser), "fail" (the portal could not show one) or "hold" (no answer until
// the request is closed). It prints "ready" once the name is its own, and "closed" when a
// request is closed.
#include <gio/gio.h>

#include <cstdio>
#include <string>

namespace {

constexpr const char* kInterfaces = R"(
<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="OpenFile">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="s" name="title" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
  </interface>
  <interface name="org.freedesktop.portal.Request">
    <method name="Close"/>
  </interface>
</node>)";

struct Portal {
  std::string answer;
  GDBusNodeInfo* node = nullptr;
};

void Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void RequestCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                 GVariant*, GDBusMethodInvocation* invocation, gpointer) {
  if (std::string(method) == "Close")
    Print("closed");
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

void OpenFile(GDBusConnection* bus, const gchar* sender, const gchar*, const gchar*, const gchar*,
              GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
  auto& portal = *static_cast<Portal*>(data);
  const gchar* parent = nullptr;
  const gchar* title = nullptr;
  GVariant* options = nullptr;
  g_variant_get(parameters, "(&s&s@a{sv})", &parent, &title, &options);
  const gchar* token = "t";
  g_variant_lookup(options, "handle_token", "&s", &token);
  std::string name = sender + 1;  // without ':'
  for (char& c : name) {
    if (c == '.')
      c = '_';
  }
  const std::string path = "/org/freedesktop/portal/desktop/request/" + name + "/" + token;
  gchar* printed = g_variant_print(options, FALSE);
  Print(std::string("parent=") + parent);
  Print(std::string("title=") + title);
  Print(std::string("options=") + printed);
  g_free(printed);
  g_variant_unref(options);

  static const GDBusInterfaceVTable request_table{&RequestCall, nullptr, nullptr, {}};
  g_dbus_connection_register_object(bus, path.c_str(), portal.node->interfaces[1], &request_table,
                                    nullptr, nullptr, nullptr);
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", path.c_str()));
  if (portal.answer == "hold")
    return;
  GVariantBuilder results;
  g_variant_builder_init(&results, G_VARIANT_TYPE("a{sv}"));
  guint32 response = 0;
  if (portal.answer == "cancel") {
    response = 1;
  } else if (portal.answer == "fail") {
    response = 2;
  } else {
    gchar* uri = g_filename_to_uri(portal.answer.c_str(), nullptr, nullptr);
    const gchar* uris[] = {uri, nullptr};
    g_variant_builder_add(&results, "{sv}", "uris", g_variant_new_strv(uris, -1));
    g_free(uri);
  }
  g_dbus_connection_emit_signal(bus, sender, path.c_str(), "org.freedesktop.portal.Request",
                                "Response", g_variant_new("(ua{sv})", response, &results), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fake_file_portal PATH|cancel|fail|hold\n");
    return 2;
  }
  Portal portal{argv[1]};
  GError* error = nullptr;
  portal.node = g_dbus_node_info_new_for_xml(kInterfaces, &error);
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (bus == nullptr) {
    std::fprintf(stderr, "fake_file_portal: %s\n", error->message);
    return 1;
  }
  static const GDBusInterfaceVTable chooser_table{&OpenFile, nullptr, nullptr, {}};
  g_dbus_connection_register_object(bus, "/org/freedesktop/portal/desktop",
                                    portal.node->interfaces[0], &chooser_table, &portal, nullptr,
                                    &error);
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  g_bus_own_name_on_connection(
      bus, "org.freedesktop.portal.Desktop", G_BUS_NAME_OWNER_FLAGS_NONE,
      [](GDBusConnection*, const gchar*, gpointer) { Print("ready"); },
      [](GDBusConnection*, const gchar*, gpointer) { std::exit(1); }, nullptr, nullptr);
  g_main_loop_run(loop);
  return 0;
}
