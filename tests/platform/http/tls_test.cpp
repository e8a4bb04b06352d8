/*
 * Starts a TLS server whose certificate is signed by its own key and checks that the client breaks
 * off before it sends its request. The certificate is otherwise in order, which leaves the missing
 * trust as the reason for the failure.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "platform/http/fetch.h"

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Valid from a minute ago for an hour ahead and named after the host that the test connects to, so
// neither date nor name gives cause to refuse it. Issuer and subject are the same name.
Certificate selfSigned(EVP_PKEY* key) {
  Certificate certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key);
  const unsigned char host[] = "127.0.0.1";
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_sign(certificate.get(), key, EVP_sha256());
  return certificate;
}

TEST(Tls, APeerThatNobodyVouchesForIsToldNothing) {
  std::signal(SIGPIPE, SIG_IGN);  // the server writes to a client that has hung up
  const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const Certificate certificate = selfSigned(key.get());
  httplib::SSLServer server(certificate.get(), key.get());
  // Atomic because the handler would set it on a server thread.
  std::atomic<bool> asked = false;
  server.Post("/", [&](const httplib::Request&, httplib::Response&) { asked = true; });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  const std::jthread listener([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  const http::Response response = http::fetch({.url = "https://127.0.0.1:" + std::to_string(port), .body = "secret"});
  // Must come before the end of the test, where the listening thread is joined and would otherwise
  // go on serving.
  server.stop();
  EXPECT_FALSE(response.succeeded);
  EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
  EXPECT_FALSE(asked);
}

}  // namespace
