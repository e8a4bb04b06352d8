#include "platform/http/fetch.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace http {
namespace {

constexpr char allowedProtocols[] = "http,https";
constexpr long mostRedirects = 5;
constexpr int pollMilliseconds = 1000;

struct Transfer {
  const Watch& watch;
  std::string body;
};

std::size_t receive(char* data, std::size_t /*itemSize*/, std::size_t size, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  const std::string_view piece(data, size);
  if (transfer.watch.onData) return transfer.watch.onData(piece) ? size : 0;
  if (transfer.body.size() + size > largestKeptBody) return 0;
  transfer.body += piece;
  return size;
}

int reportProgress(void* context, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t) {
  static_cast<Transfer*>(context)->watch.onProgress(static_cast<double>(total), static_cast<double>(done));
  return 0;
}

void configure(CURL* easy, const Request& request, Transfer& transfer) {
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, allowedProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // An error page must never reach whoever stores the body.
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  if (request.body) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
  }
  if (transfer.watch.onProgress) {
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
  }
}

/// Goes through the multi interface only because that one can be woken up when a stop is asked for.
CURLcode perform(CURL* easy, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
  const std::stop_callback wakeUp(stop, [&] { curl_multi_wakeup(multi.get()); });

  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
  }
  int messagesLeft = 0;
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &messagesLeft);
  const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), easy);
  return code;
}

}  // namespace

Response fetch(const Request& request, const Watch& watch) {
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (started != CURLE_OK) return {.error = curl_easy_strerror(started)};
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
  if (!easy) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

  Transfer transfer{watch};
  configure(easy.get(), request, transfer);
  const CURLcode code = perform(easy.get(), watch.stop);
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);

  Response response{.succeeded = code == CURLE_OK && status / 100 == 2, .status = static_cast<int>(status)};
  if (response.succeeded) {
    response.body = std::move(transfer.body);
  } else {
    response.error = code == CURLE_OK ? fmt::format("status {}", status) : curl_easy_strerror(code);
  }
  return response;
}

}  // namespace http
