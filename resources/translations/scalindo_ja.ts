<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Startup</name>
    <message>
        <source>Usage: scalindo [OPTION]... [FILE]...
Opens the Scalindo window with the pictures FILE... in its list (a folder adds the pictures inside it).

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt's own options (-platform, -style, ...) are accepted too.
scalindo-batch converts from a terminal: see scalindo-batch --help.
</source>
        <translation>使い方: scalindo [オプション]... [ファイル]...
Scalindo のウィンドウを開き、画像 ファイル... を一覧に追加します (フォルダーを指定すると中の画像を追加します)。

  -h, --help     このヘルプを表示して終了する
  -v, --version  バージョンを表示して終了する

Qt 独自のオプション (-platform、-style など) も使用できます。
ターミナルからの変換には scalindo-batch を使います: scalindo-batch --help を参照。
</translation>
    </message>
    <message>
        <source>scalindo: unknown option '%1'
Try 'scalindo --help'.
</source>
        <translation>scalindo: 不明なオプション '%1'
'scalindo --help' を参照してください。
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Vandrel Scalindo...</source>
        <translation>Vandrel Scalindo について(&amp;A)...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>All Supported files/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//</source>
        <translation>サポートされるすべてのファイル/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)//</source>
        <translation>JPEG 形式 (*.jpg)/BMP 形式 (*.bmp)/GIF 形式 (*.gif)/JPEG 2000 形式 (*.jp2)/TIFF 形式 (*.tif)/PNG 形式 (*.png)/ICON 形式 (*.ico)/WebP 形式 (*.webp)/AVIF 形式 (*.avif)//</translation>
    </message>
    <message>
        <source>Select Output Folder:</source>
        <translation>出力フォルダーを選択:</translation>
    </message>
    <message>
        <source>The image files you selected is empty.</source>
        <translation>選択した画像ファイルの一覧が空です。</translation>
    </message>
    <message>
        <source>New Width must be greater than 0.</source>
        <translation>新しい幅は 0 より大きくしてください。</translation>
    </message>
    <message>
        <source>New Percentage must be greater than 0.</source>
        <translation>新しいパーセントは 0 より大きくしてください。</translation>
    </message>
    <message>
        <source>Output folder has not been specified.</source>
        <translation>出力フォルダーが指定されていません。</translation>
    </message>
    <message>
        <source>New Height must be greater than 0.</source>
        <translation>新しい高さは 0 より大きくしてください。</translation>
    </message>
    <message>
        <source>Output folder "%s" does NOT exist.<byte value="xd" />
<byte value="xd" />
Do you want to create it?</source>
        <translation>出力フォルダー「%s」は存在しません。

作成しますか?</translation>
    </message>
    <message>
        <source>Failed to create the folder "%s".</source>
        <translation>フォルダー「%s」を作成できませんでした。</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>BSX ファイル (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file "%s".</source>
        <translation>ファイル「%s」を保存できません。</translation>
    </message>
    <message>
        <source>Can NOT load the file "%s".</source>
        <translation>ファイル「%s」を読み込めません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>1. Select Image Files</source>
        <translation>1. 画像ファイルを選択</translation>
    </message>
    <message>
        <source>2. Output Options</source>
        <translation>2. 出力オプション</translation>
    </message>
    <message>
        <source>3. Convert Options</source>
        <translation>3. 変換オプション</translation>
    </message>
    <message>
        <source>FINISH !</source>
        <translation>完了!</translation>
    </message>
    <message>
        <source>About Vandrel Scalindo</source>
        <translation>Vandrel Scalindo について</translation>
    </message>
    <message>
        <source>Vandrel Scalindo Version %1</source>
        <translation>Vandrel Scalindo バージョン %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be converted.</source>
        <translation>%2 個中 %1 個のファイルを変換できませんでした。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>詳細(&amp;D)...</translation>
    </message>
    <message>
        <source>The conversion could not be started.</source>
        <translation>変換を開始できませんでした。</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>停止しています...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Save Setting...</source>
        <translation>設定を保存...</translation>
    </message>
    <message>
        <source>Load Setting...</source>
        <translation>設定を読込...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>N&amp;oToAll</source>
        <translation>すべていいえ(&amp;O)</translation>
    </message>
    <message>
        <source>Y&amp;esToAll</source>
        <translation>すべてはい(&amp;E)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>The file already exists, overwrite?</source>
        <translation>ファイルは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Switch Width and Height to match long sides</source>
        <translation>長辺に合わせて幅と高さを入れ替える</translation>
    </message>
    <message>
        <source>Preserve Aspect Ratio</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Don't resize when original size is less then the new one</source>
        <translation>元のサイズが新しいサイズより小さい場合は変更しない</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>ファイルを追加...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>確認する</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>番号を付ける</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>メタデータを削除 (EXIF、GPS、カメラのシリアル番号)</translation>
    </message>
    <message>
        <source>Convert colours to sRGB</source>
        <translation>色を sRGB に変換</translation>
    </message>
    <message>
        <source>JPEG/WebP/AVIF quality:</source>
        <translation>JPEG/WebP/AVIF の品質:</translation>
    </message>
    <message>
        <source>Background for transparency:</source>
        <translation>透明部分の背景:</translation>
    </message>
    <message>
        <source>When a file exists:</source>
        <translation>ファイルが存在する場合:</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>The output folder "%1" is too long to be kept: at most %2 bytes.</source>
        <translation>出力フォルダー「%1」は長すぎて保存できません (最大 %2 バイト)。</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>出力先:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <source>(save by original format!!!)</source>
        <translation>(元の形式で保存!!!)</translation>
    </message>
    <message>
        <source>(Files will be saved in original folder!!!)</source>
        <translation>(ファイルは元のフォルダーに保存されます!!!)</translation>
    </message>
    <message>
        <source>Keep original date/time attributes</source>
        <translation>元の日付と時刻を保持</translation>
    </message>
    <message>
        <source>Ask before overwrite</source>
        <translation>上書きする前に確認</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>拡縮</translation>
    </message>
    <message>
        <source>In Pixels</source>
        <translation>ピクセル単位</translation>
    </message>
    <message>
        <source>In Percentage</source>
        <translation>パーセント単位</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>ライセンス:</translation>
    </message>
    <message>
        <source>Proprietary: all rights reserved by the Scalindo developers.</source>
        <translation>プロプライエタリ: 著作権は Scalindo の開発者が保有します。</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>ライブラリ:</translation>
    </message>
    <message>
        <source>No file manager is available to open the folder "%1".</source>
        <translation>フォルダー「%1」を開くファイル マネージャーがありません。</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>画像の一括サイズ変更・形式変換</translation>
    </message>
</context>
</TS>
