import com.quiverna.userSystem.JNI.UserSystemCallBack;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import org.zubo.VideoPlay.MediaView;
import org.zubo.uRune.GameRenderer;
import org.zubo.uRune.uRune;

/** Loads the library into a real virtual machine and makes calls in both directions. */
public class BridgeTest {
  /** A dragon, which lies outside the Basic Multilingual Plane: four bytes of UTF-8. */
  static final String DRAGON = "\uD83D\uDC09";

  static native void probe(String text);
  static native String signTooMuch();

  /** Arguments: the library, the probe's library, and a folder to work in. */
  public static void main(String[] arguments) throws Exception {
    System.load(arguments[1]);
    probe("a\0" + DRAGON);
    expectCalls("purchaseEvent 4.5", "notifyToPay 1 42|1|1.0||false <a\0" + DRAGON + "> 2 6 cut\uFFFD 3");
    // A text that cannot be made calls nothing, rather than passing null.
    expect("", signTooMuch());

    System.load(arguments[0]);
    Path resources = Files.createTempDirectory(Path.of(arguments[2]), DRAGON);
    Path words = Files.createDirectories(resources.resolve("word/en.lproj")).resolve("warningWord.plist");
    Files.writeString(words, "<plist><dict><key>network_error</key><string>" + DRAGON + "!</string></dict></plist>");
    GameRenderer.setFolders(resources.toString(), resources.toString());

    launchesOnceAndSurvivesTheBackground();
    takesInput();
    hearsCallBacksFromAnotherThread(resources.toString());
  }

  static void launchesOnceAndSurvivesTheBackground() {
    GameRenderer.init(1280, 720);
    GameRenderer.init(1280, 720);
    expectCalls("playVideo");

    GameRenderer.enterBackground();
    expectCalls("removeVideoPlay", "keepScreenOn false");
    uRune.online = false;
    GameRenderer.enterForeground();
    expectCalls("showMessageBox " + DRAGON + "!");
  }

  static void takesInput() {
    GameRenderer.resize(800, 480);
    GameRenderer.touchBegan(0, 1, 1);
    GameRenderer.touchMoved(0, 2, 2);
    GameRenderer.touchEnded(0, 2, 2);
    GameRenderer.cancelTouches();
    GameRenderer.type(DRAGON);
    GameRenderer.backspace();
    GameRenderer.confirm();
    GameRenderer.dismissKeyboard();
    expect(false, GameRenderer.wantsKeyboard());
  }

  static void hearsCallBacksFromAnotherThread(String folder) throws InterruptedException {
    expect(false, UserSystemCallBack.readUncompObb());
    Thread service = new Thread(() -> {
      new MediaView().videoPlayFinish();
      UserSystemCallBack.loginCallBack(DRAGON, null, "");
      UserSystemCallBack.paySuccessCallBack();
      UserSystemCallBack.paySuccessCallBackByOrder("A1");
      UserSystemCallBack.sendIapCheckMissPP();
      UserSystemCallBack.bind9vaneSucceed("a", "b");
      UserSystemCallBack.logout();
      UserSystemCallBack.updateUncompObbPercentage(37);
      UserSystemCallBack.uncompObbComplete(true);
      UserSystemCallBack.saveUncompObb(true);
    });
    service.start();
    service.join();
    expect(true, UserSystemCallBack.readUncompObb());
    expect(0, UserSystemCallBack.getRoleID() + UserSystemCallBack.getserverID());

    GameRenderer.advance(0.02);
    uRune.calls.clear();
    GameRenderer.enterBackground();
    expectCalls("keepScreenOn false"); // no film is left to remove
    GameRenderer.setFolders(folder, folder); // reads the stored flag anew
    expect(true, UserSystemCallBack.readUncompObb());
  }

  static void expectCalls(String... expected) {
    expect(List.of(expected), uRune.calls);
    uRune.calls.clear();
  }

  static void expect(Object expected, Object actual) {
    if (!expected.equals(actual)) throw new AssertionError("expected " + expected + ", got " + actual);
  }
}
