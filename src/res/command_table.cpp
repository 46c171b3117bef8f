// The command table: every command number with its menu label, prompt and toolbar icon.
#include "res/command_table.h"

#include "platform/find_by_id.h"

#include <algorithm>

namespace plandrax {
namespace {

// Keeps the texts of the commands in one constant table and splits a prompt into its status bar
// text and its tooltip. A caller gets a row from findCommand() or walks commandTable(), then
// passes the row's prompt to promptStatusText() and promptTooltip(), which cut it at the first
// line break. In a label, `&` marks the mnemonic and a tab precedes the key shown beside it. That
// key is only text here: the accelerator table lists its keys separately, so a changed key has to
// be changed in both places, and in prompts that name it, such as the one of CmdRepeat.
constexpr CommandInfo Commands[] = {
    // File
    {CmdNew, "新規作成(&N)\tCtrl+N", "新規に図面を作成します。\n新規作成", "new"},
    {CmdOpen, "開く(&O)...\tCtrl+O", "既存の図面を開きます。\n開く", "open"},
    {CmdClose, "閉じる(&C)", "作業中の図面を閉じます。\n閉じる", ""},
    {CmdSave, "上書き保存(&S)\tCtrl+S", "作業中の図面を上書きして保存します。\n上書き保存", "save"},
    {CmdSaveAs, "名前を付けて保存(&A)...",
     "作業中の図面を新しい名前で保存します。\n名前を付けて保存", ""},
    {CmdDxfExport, "DXFファイル出力", "図面をDXFファイルに書き出します。\nDXFファイル出力", ""},
    {CmdPrint, "印刷(&P)...\tCtrl+P", "作業中の図面を原寸で印刷します。\n印刷", "print"},
    {CmdPrintPreview, "印刷プレビュー(&V)", "印刷イメージを表示します。\n印刷プレビュー", ""},
    {CmdPrinterSetup, "プリンターの設定(&R)...",
     "プリンターを選択し、その設定を変更します。\n印刷設定", ""},
    {CmdRecentFile, "最近使ったファイル", "この図面を開きます。", ""},
    {CmdExit, "アプリケーションの終了(&X)",
     "アプリケーションを終了します。図面の保存を確認します。\n終了", ""},
    // Edit
    {CmdUndo, "元に戻す(&U)\tCtrl+Z", "直前の操作を元に戻します。\n元に戻す", ""},
    {CmdRedo, "やり直す\tCtrl+Y", "元に戻した操作をやり直します。\nやり直す", ""},
    {CmdCut, "切り取り(&T)\tCtrl+X",
     "選択した図形を切り取ってクリップボードに移動します。\n切り取り", "cut"},
    {CmdCopy, "コピー(&C)\tCtrl+C", "選択した図形をコピーしてクリップボードに保存します。\nコピー",
     "copy"},
    {CmdPaste, "貼り付け(&P)\tCtrl+V", "クリップボードの図形を貼り付けます。\n貼り付け", "paste"},
    {CmdDelete, "削除\tDEL", "選択した図形を削除します。\n削除", ""},
    {CmdRepeat, "コマンド再\tF4", "直前のコマンドを繰り返します。\nコマンド再 F4", ""},
    {CmdConfirm, "確定\tCR", "", ""},
    {CmdProperties, "プロパティ\tCtrl+L", "選択した図形の属性を数値で編集します。\nプロパティ", ""},
    {CmdMoveByValue, "移動量数値入力",
     "選択した図形を数値で指定した量だけ移動します。\n移動量数値入力", ""},
    {CmdSelectAll, "すべて選択\tCtrl+A", "図面のすべての図形を選択します。\nすべて選択", ""},
    // Insert
    {CmdPlaceLineRight, "横線　　－", "横線を挿入\n横線を右に配置", "hline"},
    {CmdPlaceLineLeft, "", "横線を左向きに挿入します。\n横線を左に配置", ""},
    {CmdPlaceLineUp, "縦線　　Ｉ", "縦線を挿入します。\n縦線を上に配置", "vline"},
    {CmdPlaceLineDown, "", "縦線を下向きに挿入します。\n縦線を下に配置", ""},
    {CmdPlaceBox, "BOX　　□", "四角形を挿入します。\n四角形", "box"},
    {CmdPlaceCircle, "円　　　〇", "円を挿入します。\n円", "circle"},
    {CmdPlaceArc, "円弧　　）", "円弧を挿入します。\n円弧", "arc"},
    {CmdPlaceText, "文字　　abc", "文字を挿入します。その場で文字を入力します。\n文字", "text"},
    {CmdPlaceDimension, "寸法線　|←→|", "寸法線を挿入します。寸法値は自動で表示されます。\n寸法線",
     "dimension"},
    {CmdPlaceWave, "波線　　～", "波線を挿入します。\n波線", "wave"},
    {CmdCallPart, "部品呼び出し", "登録した部品を選んで図面に配置します。\n部品呼び出し", "parts"},
    // Shape: line size
    {CmdLineWidth0_1mm, "0.1mm (細線)", "線幅を0.1mmにします。\n線幅0.1mm", ""},
    {CmdLineWidth0_3mm, "0.3mm (標準)", "線幅を0.3mmにします。標準の線幅です。\n線幅0.3mm", ""},
    {CmdLineWidth0_5mm, "0.5mm (太線)", "線幅を0.5mmにします。\n線幅0.5mm", ""},
    {CmdLineWidth1_0mm, "1.0mm (極太)", "線幅を1.0mmにします。\n線幅1.0mm", ""},
    {CmdLineWidthCustom, "任意", "任意の線幅を数値で指定します。\n任意の線幅", ""},
    // Shape: line type
    {CmdLineSolid, "実線", "線種を実線にします。\n実線", ""},
    {CmdLineDashed, "破線　　　－－－", "線種を破線にします。線幅は0.1mmになります。\n破線", ""},
    {CmdLineDotted, "点線　　　・・・・・・", "線種を点線にします。線幅は0.1mmになります。\n点線",
     ""},
    {CmdLineDashDot, "一点鎖線　－・－",
     "線種を一点鎖線にします。線幅は0.1mmになります。\n一点鎖線", ""},
    {CmdLineDashDotDot, "二点鎖線　－・・－",
     "線種を二点鎖線にします。線幅は0.1mmになります。\n二点鎖線", ""},
    // Shape: text height
    {CmdTextHeight1_8mm, "1.8mm (6point)", "文字の高さを1.8mmにします。\n字高1.8mm", ""},
    {CmdTextHeight2_0mm, "2.0mm", "文字の高さを2.0mmにします。\n字高2.0mm", ""},
    {CmdTextHeight2_2mm, "2.2mm", "文字の高さを2.2mmにします。\n字高2.2mm", ""},
    {CmdTextHeight2_5mm, "2.5mm", "文字の高さを2.5mmにします。\n字高2.5mm", ""},
    {CmdTextHeight2_8mm, "2.8mm", "文字の高さを2.8mmにします。\n字高2.8mm", ""},
    {CmdTextHeight3_0mm, "3.0mm", "文字の高さを3.0mmにします。\n字高3.0mm", ""},
    {CmdTextHeight3_2mm, "3.2mm (標準)", "文字の高さを3.2mmにします。標準の高さです。\n字高3.2mm",
     ""},
    {CmdTextHeight4_0mm, "4.0mm (12point)", "文字の高さを4.0mmにします。\n字高4.0mm", ""},
    {CmdTextHeight5_0mm, "5.0mm", "文字の高さを5.0mmにします。\n字高5.0mm", ""},
    {CmdTextHeight10mm, "10mm", "文字の高さを10mmにします。\n字高10mm", ""},
    {CmdTextHeightCustom, "任意", "任意の文字の高さを数値で指定します。\n任意の字高", ""},
    {CmdTextHeightByKeys, "＋－キーを使う", "＋－キーで文字の高さを変えます。\n＋－キーで字高", ""},
    // Shape: width ratio
    {CmdWidthRatio0_5, "0.5　(縦長)", "文字の縦横比を0.5にします。縦長の文字です。\n字比0.5", ""},
    {CmdWidthRatio0_6, "0.6", "文字の縦横比を0.6にします。\n字比0.6", ""},
    {CmdWidthRatio0_7, "0.7", "文字の縦横比を0.7にします。\n字比0.7", ""},
    {CmdWidthRatio0_8, "0.8　(標準)", "文字の縦横比を0.8にします。標準の縦横比です。\n字比0.8", ""},
    {CmdWidthRatio0_9, "0.9", "文字の縦横比を0.9にします。\n字比0.9", ""},
    {CmdWidthRatio1_0, "1.0", "文字の縦横比を1.0にします。\n字比1.0", ""},
    {CmdWidthRatio1_2, "1.2", "文字の縦横比を1.2にします。\n字比1.2", ""},
    {CmdWidthRatio1_5, "1.5", "文字の縦横比を1.5にします。\n字比1.5", ""},
    {CmdWidthRatio2_0, "2.0　(横長)", "文字の縦横比を2.0にします。横長の文字です。\n字比2.0", ""},
    {CmdWidthRatioCustom, "任意", "任意の文字の縦横比を数値で指定します。\n任意の字比", ""},
    {CmdWidthRatioByKeys, "＋－キーを使う", "＋－キーで文字の縦横比を変えます。\n＋－キーで字比",
     ""},
    // Shape: alignment
    {CmdAlignLeft, "左", "文字の基準を左にします。\n字基左", ""},
    {CmdAlignCentre, "中央", "文字の基準を中央にします。\n字基中央", ""},
    {CmdAlignRight, "右", "文字の基準を右にします。\n字基右", ""},
    // Shape: rotation
    {CmdRotateLeft90, "左へ 90 度\tF5", "選択した図形を左へ90度回転させます。\n左へ90度 F5", ""},
    {CmdRotate180, "逆さま 180 度",
     "回転させて逆さまにします。裏返し（ミラーリング）ではありません。", ""},
    {CmdRotateRight90, "右へ 90 度", "選択した図形を右へ90度回転させます。\n右へ90度", ""},
    {CmdRotateCustom, "任意", "選択した図形を任意の角度だけ回転させます。\n任意の角度で回転", ""},
    {CmdRotateByKeys, "＋－キーを使う", "＋－キーで１度ずつ回転", ""},
    {CmdRotateLeft90KeepTexts, "文字はそのまま\tF6",
     "文字の向きはそのままで左へ90度回転させます。\n文字はそのまま回転 F6", ""},
    // Shape: mirror
    {CmdFlipUpDown, "裏返し(上下)", "選択した図形を上下に裏返します。\n上下に裏返し", ""},
    {CmdFlipLeftRight, "裏返し(左右)", "選択した図形を左右に裏返します。\n左右に裏返し", ""},
    {CmdFlipCopyUpDown, "裏返しコピー(上下)",
     "選択した図形を上下に裏返したコピーを作ります。\n上下に裏返しコピー", ""},
    {CmdFlipCopyLeftRight, "裏返しコピー(左右)",
     "選択した図形を左右に裏返したコピーを作ります。\n左右に裏返しコピー", ""},
    // Shape: arrows
    {CmdArrowStart, "先端X1,Y1　on/off",
     "線の始点(X1,Y1)の矢印を付けたり外したりします。\n始点の矢印", "arrow1"},
    {CmdArrowEnd, "先端X2,Y2　on/off",
     "線の終点(X2,Y2)の矢印を付けたり外したりします。\n終点の矢印", "arrow2"},
    // Shape: chamfer (square)
    {CmdChamfer2mm, "2mm", "２線の角を2mmで角面取りします。\n角面2mm", ""},
    {CmdChamfer3mm, "3mm", "２線の角を3mmで角面取りします。\n角面3mm", ""},
    {CmdChamfer4mm, "4mm", "２線の角を4mmで角面取りします。\n角面4mm", ""},
    {CmdChamfer5mm, "5mm", "２線の角を5mmで角面取りします。\n角面5mm", ""},
    {CmdChamfer6mm, "6mm", "２線の角を6mmで角面取りします。\n角面6mm", ""},
    {CmdChamfer7mm, "7mm", "２線の角を7mmで角面取りします。\n角面7mm", ""},
    {CmdChamfer8mm, "8mm", "２線の角を8mmで角面取りします。\n角面8mm", ""},
    {CmdChamfer10mm, "10mm", "２線の角を10mmで角面取りします。\n角面10mm", ""},
    {CmdChamferCustom, "任意", "", ""},
    // Shape: chamfer (round)
    {CmdRound2mm, "2mm", "２線の角を半径2mmで丸めます。\n丸面2mm", ""},
    {CmdRound3mm, "3mm", "２線の角を半径3mmで丸めます。\n丸面3mm", ""},
    {CmdRound4mm, "4mm", "２線の角を半径4mmで丸めます。\n丸面4mm", ""},
    {CmdRound5mm, "5mm", "２線の角を半径5mmで丸めます。\n丸面5mm", ""},
    {CmdRound6mm, "6mm", "２線の角を半径6mmで丸めます。\n丸面6mm", ""},
    {CmdRound7mm, "7mm", "２線の角を半径7mmで丸めます。\n丸面7mm", ""},
    {CmdRound8mm, "8mm", "２線の角を半径8mmで丸めます。\n丸面8mm", ""},
    {CmdRound10mm, "10mm", "２線の角を半径10mmで丸めます。\n丸面10mm", ""},
    {CmdRoundCustom, "任意", "", ""},
    {CmdConnect, "直結　(繋)\tF8", "２線の交点まで線を引きます。\n交点で繋ぐ F8", "connect"},
    {CmdHatching, "ハッチング", "", ""},
    {CmdFrenchCurve, "雲形定規\tF11", "", ""},
    // Shape: cut and clip out
    {CmdCutByLine, "切断", "選択した直線で、交わる直線を切断します。\n直線で切断", ""},
    {CmdClipOut, "切り抜き\tF7", "選択した四角形の内側の直線を消します。\n直線を四角で切り抜く F7",
     "clipout"},
    {CmdCutByLineConfirmed, "切断(最終確認付き)",
     "切断する前に、切断してよいか確認します。\n確認付きで切断", ""},
    {CmdClipOutConfirmed, "切り抜き(最終確認付き)",
     "切り抜く前に、切り抜いてよいか確認します。\n確認付きで切り抜き", ""},
    // Shape: scale
    {CmdScale1_10, "1/10", "選択した図形を1/10に縮小します。\n1/10に縮小", ""},
    {CmdScale1_5, "1/5", "選択した図形を1/5に縮小します。\n1/5に縮小", ""},
    {CmdScale1_3, "1/3", "選択した図形を1/3に縮小します。\n1/3に縮小", ""},
    {CmdScale1_2, "1/2", "選択した図形を1/2に縮小します。\n1/2に縮小", ""},
    {CmdScale2x, "x 2", "選択した図形を2倍に拡大します。\n2倍に拡大", ""},
    {CmdScale3x, "x 3", "選択した図形を3倍に拡大します。\n3倍に拡大", ""},
    {CmdScale5x, "x 5", "選択した図形を5倍に拡大します。\n5倍に拡大", ""},
    {CmdScale10x, "x 10", "選択した図形を10倍に拡大します。\n10倍に拡大", ""},
    {CmdScaleCustom, "任意", "", ""},
    {CmdScaleByKeys, "＋－キーを使う", "＋－キーで拡大縮小します。\n＋－キーで拡大縮小", ""},
    // Tools
    {CmdGroup, "グループ化", "選択した図形をグループにします。\nグループ化", ""},
    {CmdUngroup, "グループ解除", "選択したグループを解除します。\nグループ解除", ""},
    {CmdPartsMenu, "部品メニュー", "部品の登録、呼び出し、削除をします。\n部品メニュー", ""},
    {CmdBatchTextEdit, "一括文字修正", "選択した文字をまとめて修正します。\n一括文字修正", ""},
    {CmdCheckDuplicates, "重複チェック等\tF10",
     "重複した図形、極小の図形、用紙外の図形をチェックします。", ""},
    {CmdSelectionList, "選択図形一覧\tF9", "選択した図形を一覧表で表示します。\n選択図形一覧 F9",
     ""},
    {CmdRefLineEdit, "基準線編集\tCtrl+B", "基準線を編集するモードにします。\n基準線編集", ""},
    {CmdFindText, "文字検索\tCtrl+F", "図面の中の文字を検索します。\n文字検索", ""},
    {CmdApproximateArea, "概算面積", "", ""},
    {CmdRecordStart, "操作の記録開始", "この図面での操作をスクリプトに記録します。\n操作の記録開始",
     ""},
    {CmdRecordStop, "操作の記録終了",
     "記録した操作をスクリプトファイルに書き出します。\n操作の記録終了", ""},
    // Settings
    {CmdPaperSetup, "用紙の設定", "用紙の大きさ、向き、縮尺を設定します。\n用紙の設定", "paper"},
    {CmdSnap0_1mm, "0.1mm (最小)",
     "クリッピングを0.1mmにします。これは最小であり、解除と同じです。\n0.1mmにクリッピング",
     "snap1"},
    {CmdSnap0_5mm, "0.5mm", "クリッピングを0.5mmにセットします。\n0.5mmにクリッピング", "snap5"},
    {CmdSnap1mm, "1.0mm", "クリッピングを1mmにセットします。\n1.0mmにクリッピング", "snap10"},
    {CmdSnap2mm, "2.0mm (標準)", "クリッピングを2mmにセットします。\n\n2.0mmにクリッピング",
     "snap20"},
    {CmdSnap10mm, "10mm", "クリッピングを10mmにセットします。\n10mmにクリッピング", "snap100"},
    {CmdTextAngle0, "0 °", "", ""},
    {CmdTextAngle90, "90°", "", ""},
    {CmdTextAngle180, "180°", "", ""},
    {CmdTextAngle270, "270°", "", ""},
    {CmdTextAngleCustom, "任意角", "", ""},
    {CmdTextFont, "文字フォント", "文字のフォントを設定します。\n文字フォント", ""},
    // View
    {CmdToolBar, "ツール バー(&T)", "ツール バーの表示と非表示を切り替えます。\nツール バー", ""},
    {CmdStatusBar, "ステータス バー(&S)",
     "ステータス バーの表示と非表示を切り替えます。\nステータス バー", ""},
    {CmdFitWholeSheet, "全紙面", "Windowに合わせて全紙面を表示する。\n全紙面", "fit"},
    {CmdZoomIn, "表示　＋\tCtrl+＋", "", ""},
    {CmdZoomOut, "表示　－\tCtrl+－", "", ""},
    {CmdZoom100, "表示 100%", "表示倍率を100%にします。\n表示100%", ""},
    {CmdZoom200, "表示 200%", "表示倍率を200%にします。\n表示200%", ""},
    {CmdRefLines, "基準線", "", ""},
    {CmdGraphPaper, "方眼紙(2mm)", "", ""},
    {CmdBackgroundImage, "背景画像", "図面の背後に画像を表示します。\n背景画像", ""},
    // Window
    {CmdNewWindow, "新しいウィンドウを開く(&N)",
     "作業中の図面を別のウィンドウに表示します。\n新しいウィンドウ", ""},
    {CmdCascade, "重ねて表示(&C)", "ウィンドウを重ねて表示します。\n重ねて表示", ""},
    {CmdTileVertical, "縦に並べて表示(&T)", "ウィンドウを左右に並べて表示します。\n縦に並べて表示",
     ""},
    {CmdTileHorizontal, "横に並べて表示", "ウィンドウを上下に並べて表示します。\n横に並べて表示",
     ""},
    {CmdArrangeIcons, "アイコンの整列(&A)",
     "アイコンをウィンドウの下に整列します。\nアイコンの整列", ""},
    // Help
    {CmdAbout, "Plandraxについて(&A)...",
     "プログラムの名前とバージョンを表示します。\nバージョン情報", ""},
    {CmdHelpOverview, "１．概要", "", ""},
    {CmdHelpMoving, "２．図形の移動", "", ""},
    {CmdHelpReshaping, "３．図形の変形", "", ""},
    {CmdHelpArrows, "４．矢印付加", "", ""},
    {CmdHelpChamfers, "５．面取り", "", ""},
    {CmdHelpClipOut, "６．切り抜き", "", ""},
    {CmdHelpDimensions, "７．寸法線", "", ""},
    {CmdHelpRotateFlip, "８．回転、裏返し", "", ""},
    {CmdHelpParts, "９．部品", "", ""},
    {CmdHelpRefLines, "10．基準線", "", ""},
    {CmdHelpIniFile, "11．iniﾌｧｲﾙ", "", ""},
    {CmdHelpWindow, "ヘルプ窓", "", ""},
    // Reached only by keys and the view's context menus
    {CmdOneTimePivot, "", "一時的にヘソを設定します。", ""},
    {CmdPointerToPivot, "", "", ""},
    {CmdFindTextAgain, "", "", ""},
    // The toolbar's attribute boxes
    {CmdLineWidthBox, "", "", ""},
    {CmdLineTypeBox, "", "", ""},
    {CmdTextHeightBox, "", "", ""},
    {CmdWidthRatioBox, "", "", ""},
    {CmdAlignmentBox, "", "", ""},
    {CmdTextAngleBox, "", "", ""},
    // Menus of the parts browser
    {CmdRegisterPartOverwrite, "部品の登録 (上書き)", "", ""},
    {CmdRegisterFrameOverwrite, "図枠の登録(上書き)", "", ""},
    {CmdRegisterFrame, "図枠の登録", "", ""},
    {CmdPartsHelp, "ヘルプ", "", ""},
};

} // namespace

// The rows come in the order they are written above, grouped by menu and not sorted by number. The
// span refers to the constant array itself, so it and pointers to its rows stay valid for the
// whole run, and a caller can keep them without copying. Its length follows the array, so an added
// row needs no count to be updated.
std::span<const CommandInfo> commandTable() {
    return Commands;
}

// Looks a row up by its command number through the helper shared with other tables. The result is
// a single row, so a new row needs a number that no other row uses; with two rows of one number,
// one of them could not be reached this way. Nothing in this file sorts the rows or checks their
// numbers.
const CommandInfo* findCommand(int id) {
    return findById(Commands, id);
}

// The part of a prompt before its first line break. For CmdNew that is the sentence
// "新規に図面を作成します。", without the tooltip "新規作成" after it. The result is a view into the caller's
// prompt, so it must not outlive that text. It is not terminated where it ends either: the line
// break still follows in memory, so its data() must not be used as a C string.
std::string_view promptStatusText(std::string_view prompt) {
    // A prompt without a line break, such as that of CmdRecentFile, needs no case of its own:
    // find() then gives npos, and substr() with that count takes everything up to the end. In
    // UTF-8 the search cannot stop inside a Japanese character, because the bytes of multi-byte
    // characters are all 0x80 or above.
    return prompt.substr(0, prompt.find('\n'));
}

// The part of a prompt after its first line break, less any line breaks that lead it. A prompt
// with no line break has no tooltip, although promptStatusText() still returns it whole: the one
// of CmdRotate180 gives a status text and an empty tooltip. As there, the result is a view into
// the caller's text and lives no longer than it.
std::string_view promptTooltip(std::string_view prompt) {
    const size_t lineBreak = prompt.find('\n');
    // This case must leave early. npos is the largest size_t, so adding 1 below would wrap to 0,
    // and the whole prompt would come back as its own tooltip.
    if (lineBreak == std::string_view::npos) {
        // A default view has a null data pointer as well as length 0, so callers should go by its
        // size or empty().
        return {};
    }
    // The start is at most the prompt's size, which substr() accepts. For "abc\n" the break is at
    // 3 and the size is 4, so the tip starts at 4 and is empty.
    std::string_view tip = prompt.substr(lineBreak + 1);
    // Some prompts have a doubled break: that of CmdSnap2mm leaves "\n2.0mm..." here, where the
    // first other character is at 1, so one byte is dropped. If only line breaks are left, the
    // search gives npos, and min() turns it into the tip's size, so all of it goes. Without min(),
    // remove_prefix() would be told to go past the end, which is undefined behaviour.
    tip.remove_prefix(std::min(tip.size(), tip.find_first_not_of('\n')));
    // Only leading breaks are gone; later ones stay. A prompt "a\n\nb\nc" gives the tip "b\nc".
    return tip;
}

} // namespace plandrax
