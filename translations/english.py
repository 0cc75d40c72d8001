# English for every text of the windows, by context and Japanese source.
EN = {
 'BackgroundWork': {
  '「%1」を読み込んでいます\n%2 バイト': 'Reading “%1”\n%2 bytes',
  'キャンセル': 'Cancel',
 },
 'Form': {
  'フォームの記述に誤りがあります: %1': 'The form description is wrong: %1',
  '部品「%1」がありません': 'There is no component “%1”',
  'ハフマン木生成': 'Huffman tree',
  'ノードキャラクタ値': 'Node symbol value',
  'ノードカウント': 'Node count',
  'ハフマンコード': 'Huffman code',
  'キャラクタ値を表示します(ノードの場合は-1)': 'Shows the symbol value (-1 for a parent node)',
  'リーフならハフマンコードを表示します': 'Shows the Huffman code of a leaf',
  'ノードが持つカウンタ値': 'The count the node holds',
  '木の生成をステップ実行する': 'Build the tree one step at a time',
  '生成': 'Generate',
  'ハフマン木': 'Huffman tree',
  'ファイルを開く': 'Open File',
  '貼り付け': 'Paste',
  '木の図を表示': 'Show Tree Picture',
  '元に戻す': 'Undo',
  'やり直し': 'Redo',
  'メッセージを入力…': 'Enter Message…',
  '回数を入力…': 'Enter Counts…',
  '符号化と復号を表示': 'Show Encoding and Decoding',
  '文字として開く…': 'Open as Characters…',
  '答え合わせ…': 'Check an Answer…',
  '授業ファイルを保存…': 'Save Lesson File…',
  '言語': 'Language',
  '次に起動したときから、窓を%1で表示します。': 'From the next start, the windows will be shown in %1.',
 },
 'Quiz': {
  '、': ', ',
  '文字と回数: %1': 'Letters and counts: %1',
  '回数の最も少ない2つの根を併合することを、根が1つになるまで繰り返します。回数の少ないほうが 0 の側、多いほうが 1 の側です。':
    'Merge the two roots of least count, again and again until one root is left. The one of smaller count becomes the 0 side, the other the 1 side.',
  '%1 と %2': '%1 and %2',
  'ハフマン木を作っている途中で、根は次の %1 個です（かっこ内は回数）: %2':
    'Part-way through building a Huffman tree, these are the %1 roots (counts in brackets): %2',
  '次に併合される2つの根はどれですか。': 'Which two roots are merged next?',
  '回数 %1 と %2 は最も少ない2つではありません。最も少ないのは %3 と %4 です。':
    'The counts %1 and %2 are not the two least. The least are %3 and %4.',
  '完成した木で %1 の符号は何ですか（0 と 1 で書きます）。':
    'What is the code of %1 in the complete tree (write it in 0s and 1s)?',
  '%1 の符号は %2 です。根から %3 回枝をたどります。':
    'The code of %1 is %2: %3 branches down from the root.',
  'すべての文字をこの木の符号で書くと、全部で何ビットになりますか。':
    'How many bits does it take in all to write every letter with the codes of this tree?',
  '回数 × 符号の長さ の合計です: %1 = %2 ビット。':
    'The sum of count × code length: %1 = %2 bits.',
  '符号表: %1': 'Code table: %1',
  'ビット列 %1 を復号すると、どんな文字列になりますか（文字だけを続けて書きます）。':
    'What does the bit string %1 decode to (write the letters only, one after another)?',
  '%1 と区切ると、%2 になります。': 'Split as %1, it reads %2.',
  '問 %1 次の併合': 'Q%1 Next merge',
  '問 %1 文字の符号': 'Q%1 Code of a letter',
  '問 %1 全体のビット数': 'Q%1 Total bits',
  '問 %1 復号': 'Q%1 Decoding',
  '練習問題の小テストを Moodle の XML 形式で書き出します。':
    'Writes a quiz on an exercise in Moodle\'s XML format.',
  '小テストにする練習問題 SEED[:N]。': 'The exercise SEED[:N] the quiz is about.',
  '問題の数 K (1..%1、既定は %2)。': 'The number of questions K (1..%1, %2 by default).',
  '書き出す XML ファイル。': 'The XML file to write.',
  'この回の言語: ja (日本語) または en (英語)。': 'The language for this run: ja (Japanese) or en (English).',
  '--quiz には --exercise SEED[:N] を指定してください': '--quiz needs --exercise SEED[:N]',
  '--quiz には -o OUT.xml が必要です': '--quiz needs -o OUT.xml',
  "--exercise: '%1' は SEED[:N] の形ではありません (SEED は 0..%2、N は %3..%4)":
    "--exercise: '%1' is not of the form SEED[:N] (SEED 0..%2, N %3..%4)",
  "--count には 1 から %1 までの数を指定してください: '%2'": "--count takes a number from 1 to %1: '%2'",
 },
 'MainForm': {
  '授業ファイル「%1」を開けませんでした: %2': 'Could not open the lesson file “%1”: %2',
  '授業ファイルを保存': 'Save Lesson File',
  '授業ファイル (*.%1)': 'Lesson files (*.%1)',
  'メッセージ': 'message',
  '回数表': 'table of counts',
  'ファイル「%1」を開けませんでした: %2': 'Could not open the file “%1”: %2',
  'ファイルを開く': 'Open File',
  'すべてのファイル(*.*)|*.*': 'All files (*.*)|*.*',
  '文字として開く': 'Open as Characters',
  'テキスト ファイル(*.txt)|*.txt|すべてのファイル(*.*)|*.*': 'Text files (*.txt)|*.txt|All files (*.*)|*.*',
  'ファイル「%1」を読み込めませんでした: %2': 'Could not read the file “%1”: %2',
  '「%1」は UTF-8 のテキストではありません（%2 バイト目から不正な並びです）。\nバイトとして開きますか？':
   '“%1” is not UTF-8 text (an invalid sequence starts at byte %2).\nOpen it as bytes instead?',
 },
 'CodingWindow': {
  '符号化と復号': 'Encoding and Decoding',
  'メッセージがありません。メッセージを入力するか、ファイルを開いてください。': 'There is no message. Enter a message or open a file.',
  '状態': 'Status',
  'ビット列': 'Bit string',
  '大きさ': 'Size',
  '最初へ': 'To Start',
  '1ビット戻る': 'Back 1 Bit',
  '1ビット進む': 'Forward 1 Bit',
  '再生': 'Play',
  '位置': 'Position',
  '復号結果': 'Decoded text',
  '記号と符号': 'Symbols and codes',
  '記号': 'Symbol',
  '符号': 'Code',
  '速さ': 'Speed',
  '復号をステップ実行': 'Decode step by step',
  '全 %1 バイトのうち、先頭の %2 バイトを符号化しています。': 'Encoding the first %2 of %1 bytes.',
  'メッセージ %1 バイトを、完成した木の符号で符号化しています。': 'Encoding the message of %1 bytes with the codes of the complete tree.',
  '%1 文字目: %2、符号 %3': 'Character %1: %2, code %3',
  '%1 バイト目: 0x%2、符号 %3': 'Byte %1: 0x%2, code %3',
  '（文字「%1」の UTF-8 の %2 / %3 バイト）': ' (byte %2 of %3 of the UTF-8 of the character “%1”)',
  '符号化後 %1 ビット ／ 元 %2 ビット（%3 バイト × 8） ／ 比率 %4 % ／ エントロピーによる下限 %5 ビット':
   'Encoded %1 bits / original %2 bits (%3 bytes × 8) / ratio %4 % / entropy bound %5 bits',
  'ビット': 'Bit',
  '一時停止': 'Pause',
  'メッセージが空です。符号化するバイトがありません。': 'The message is empty: there are no bytes to encode.',
  '木がまだ完成していません。生成で木を完成させると、ここに符号化と復号が表示されます。':
   'The tree is not complete yet. Complete it with Generate, and the encoding and decoding appear here.',
 },
 'CommandLine': {
  'FILE のバイトからハフマン符号の木ができていく様子を表示します。': 'Shows how a Huffman code tree is built from the bytes of FILE.',
  'この回の言語: ja (日本語) または en (英語)。覚えている言語より優先します。':
   'The language for this run: ja (Japanese) or en (English). It overrides the remembered language.',
  '--lang には ja か en を指定してください: %1': '--lang must be ja or en: %1',
  '引数が多すぎます': 'too many arguments',
  "'%1 --help' で使い方を表示します。": "Try '%1 --help'.",
 },
 'CountsDialog': {
  '回数を入力': 'Enter Counts',
  '回数表': 'Table of counts',
  '記号': 'Symbol',
  '回数': 'Count',
  '記号と回数を 1 行に 1 組ずつ書いてください:': 'Write one symbol and its count per row:',
  '行を追加': 'Add Row',
  '行を削除': 'Remove Row',
  '回数のテキスト': 'Counts as text',
  'または貼り付け (a:45 b:13、1 行に「記号 回数」、CSV、TSV。記号は 1 文字、U+XXXX、0xNN):':
   'Or paste them (a:45 b:13, one “symbol count” per line, CSV or TSV; a symbol is one character, U+XXXX or 0xNN):',
  '入力の誤り': 'What is wrong',
  '作成': 'Create',
  '適用': 'Apply',
  '木を作り直し、今のステップに戻ります': 'Rebuilds the tree and goes back to the step on view',
  'キャンセル': 'Cancel',
 },
 'CountsText': {
  '回数表が空です。記号と回数を 1 組以上書いてください。':
   'The table of counts is empty. Write at least one symbol and its count.',
  '%1 行目: 記号「%2」が読めません。記号は 1 文字、U+XXXX、0xNN のどれかです。':
   'Line %1: the symbol “%2” cannot be read. A symbol is one character, U+XXXX or 0xNN.',
  '%1 行目: 記号「%2」に回数がありません。': 'Line %1: the symbol “%2” has no count.',
  '%1 行目: 回数「%2」が整数ではありません。': 'Line %1: the count “%2” is not a whole number.',
  '%1 行目: 回数が 0 です。回数は 1 以上です。': 'Line %1: the count is 0. A count is at least 1.',
  '%1 行目: 回数「%2」が負の数です。': 'Line %1: the count “%2” is negative.',
  '%1 行目: 回数「%2」が大きすぎます。回数は 2^63-1 までです。':
   'Line %1: the count “%2” is too large. A count is at most 2^63-1.',
  '%1 行目: 回数の合計が 2^64-1 を超えます。': 'Line %1: the counts add up to more than 2^64-1.',
  '%1 行目: 記号「%2」は前にもあります。': 'Line %1: the symbol “%2” is given twice.',
  '%1 行目: 「%2」でバイト (0xNN) と文字が混ざっています。どちらか一方にしてください。':
   'Line %1: “%2” mixes bytes (0xNN) with characters. Use only one of them.',
 },
 'HandlerGuard': {
  'メモリが不足しています': 'Out of memory',
  '不明な例外が発生しました': 'An unknown exception occurred',
 },
 'MessageDialog': {
  'メッセージを入力': 'Enter Message',
  'メッセージ': 'Message',
  '木を作る文章を入力してください:': 'Type the text to build the tree from:',
  '記号の単位': 'Symbols are',
  'バイト': 'Bytes',
  '文字 (UTF-8)': 'Characters (UTF-8)',
  '作成': 'Build',
  '作成 (Ctrl+Return)': 'Build (Ctrl+Return)',
  'キャンセル': 'Cancel',
 },
 'Narration': {
  '「%1」': '%1',
  '%1(%2回)': '%1 (count %2)',
  '完成した木': 'the complete tree',
  'ステップ %1 ': 'step %1',
  '1つ前の%1に戻りました。': 'Went back one step, to %1. ',
  'ステップ %1 から%2に移りました。': 'Moved from step %1 to %2. ',
  '最後の組み合わせでは、その時点で数の最も少ない2つの根%1と%2から%3を作りました。':
   'The last merge joined %1 and %2, the two roots with the least counts at that point, into %3.',
  '根を数の少ない順に並べた一覧（同じ数の根は並べ替えが残した順）で先頭の2つ、つまり数の最も少ない2つの根%1と%2を組み合わせて、%3を作りました。':
   'Merged %1 and %2 into %3: they were the first two roots in the list ordered by count (roots with equal counts in the order the sort left them), that is, the two roots with the least counts.',
  '木が完成しました。符号化すると合計 %1 ビット、平均符号長は 1 文字あたり %2 ビットです。':
   ' The tree is complete. Encoded, it takes %1 bits in total; the average code length is %2 bits per character.',
  '木が完成しました。符号化すると合計 %1 ビット、平均符号長は 1 バイトあたり %2 ビットです。':
   ' The tree is complete. Encoded, it takes %1 bits in total; the average code length is %2 bits per byte.',
  '出現する文字は 1 種類だけなので、組み合わせるまでもなく、その葉がそのまま木です。':
   'Only one distinct character occurs, so nothing needs merging: its leaf is the whole tree.',
  '出現するバイト値は 1 種類だけなので、組み合わせるまでもなく、その葉がそのまま木です。':
   'Only one distinct byte value occurs, so nothing needs merging: its leaf is the whole tree.',
  '出現する文字は %1 種類で、それぞれが1つの葉として根の一覧に数の少ない順に並んでいます。':
   '%1 distinct characters occur. Each is a leaf, and the leaves are the roots, listed by count from least to most.',
  '出現するバイト値は %1 種類で、それぞれが1つの葉として根の一覧に数の少ない順に並んでいます。':
   '%1 distinct byte values occur. Each is a leaf, and the leaves are the roots, listed by count from least to most.',
 },
 'NodeText': {
  'なし': 'none',
  '空白': 'space',
  '制御文字 ': 'control character ',
  '制御文字 DEL': 'control character DEL',
  'ASCII 外': 'not ASCII',
  '制御文字': 'control character',
  '表示しない文字': 'character not shown',
  'カウント %1 (ファイルの %2 %)': 'count %1 (%2 % of the file)',
  'コード %1 (%2 ビット)': 'code %1 (%2 bits)',
  '葉ノード: 文字 %1 (%2)、%3、%4、%5': 'Leaf: character %1 (%2), %3, %4, %5',
  '葉ノード: バイト値 0x%1 (%2)、文字 %3、%4、%5': 'Leaf: byte value 0x%1 (%2), character %3, %4, %5',
  '、正準コード %1': ', canonical code %1',
  '根ノード [ROOT]': 'Root [ROOT]',
  '親ノード [NODE]': 'Parent [NODE]',
  '%1: %2、%3、下にある葉 %4 個': '%1: %2, %3, %4 leaves below',
 },
 'PictureWindow': {
  '葉 %1': '%1 leaves',
  '最初のステップ': 'First Step',
  '1つ戻る': 'Step Back',
  '1つ進む': 'Step Forward',
  '完成した木': 'Complete Tree',
  '拡大': 'Zoom In',
  '縮小': 'Zoom Out',
  '全体を表示': 'Show All',
  '幅に合わせる': 'Fit Width',
  '横向き': 'Sideways',
  '検索': 'Find',
  '%1 で保存…': 'Save as %1…',
  '印刷…': 'Print…',
  'コピー': 'Copy',
  '再生': 'Play',
  'アニメーション': 'Animation',
  'メッセージを入力…': 'Enter Message…',
  '回数を入力…': 'Enter Counts…',
  '符号化と復号を表示': 'Show Encoding and Decoding',
  '印刷プレビュー': 'Print Preview',
  'ハフマン木の図': 'Huffman Tree Picture',
  '%1 画像 (%2)': '%1 image (%2)',
  '操作': 'Steps and view',
  '検索と保存': 'Find and save',
  '選択したノードの情報': 'Information on the selected node',
  '速さ': 'Speed',
  '再生の速さ（1 秒あたりのステップ数）': 'Playing speed (steps per second)',
  ' ステップ/秒': ' steps/s',
  'ステップの説明': 'What the step did',
  '一時停止': 'Pause',
  'ステップ %1 / %2': 'Step %1 / %2',
  '根 %1 個、%2、選択: %3': '%1 roots, %2, selected: %3',
  'なし': 'none',
  '倍率:': 'Scale:',
  '「%1」に当たるノードはありません': 'No node matches “%1”',
  "「%1」では検索できません (41, 0x41, #65, 'A', U+3082, 0101 の形で)":
   "Cannot search for “%1” (write it as 41, 0x41, #65, 'A', U+3082 or 0101)",
  'ほかのボタン': 'More buttons',
  '検索欄を空にする': 'Clear the find field',
  'ステップ': 'Step',
 },
}

EN['ExerciseDialog'] = {
  '練習問題を作る': 'Make an Exercise',
  '記号の数': 'Number of symbols',
  '問題の番号': 'Exercise number',
  '同じ番号と設定からは、いつも同じ問題ができます。': 'The same number and settings always give the same exercise.',
  '回数': 'Counts',
  'すべて異なる': 'All different',
  '同じ回数あり': 'With ties',
  '記号の数 (A, B, C, …):': 'Number of symbols (A, B, C, …):',
  '問題の番号:': 'Exercise number:',
  '作成': 'Make',
  'キャンセル': 'Cancel',
  '木のほかに': 'Besides the tree',
  '木だけ': 'Tree only',
  '符号化の練習': 'Encoding practice',
  '単語が出ます。木を見て、そのビットを入力します。': 'A word is given. Look at the tree and type its bits.',
  '復号の練習': 'Decoding practice',
  'ビット列が出ます。木でたどって、その文字を入力します。': 'A bit string is given. Follow it through the tree and type its text.',
}
EN['Form'].update({
  '練習問題を作る…': 'Make an Exercise…',
  '課題シートを作る…': 'Make a Worksheet…',
})
EN['PicturePrint'] = {
  'ハフマン木の図': 'Huffman Tree Picture',
  'ハフマン木の図 — %1': 'Huffman Tree Picture — %1',
}
EN['PictureWindow'].update({
  '次の併合を予想': 'Predict the Next Merge',
  '確定': 'Check',
  '答えを見る': 'Show the Answer',
})
EN['PredictionMode'] = {
  '「%1」': '%1',
  '「%1」(%2回)': '%1 (count %2)',
  '次の併合を予想': 'Predict the next merge',
  '予想の結果': 'Result of the prediction',
  '得点': 'Score',
  '正解 000 / 000': 'Right 000 / 000',
  '%1 を選びました。もう1つ選んでください。': 'You picked %1. Pick one more root.',
  '%1 と %2 を選びました。確定 (Return) で答え合わせをします。': 'You picked %1 and %2. Press Check (Return) to check your prediction.',
  '正解です。%1 と %2 が併合されます。': 'Right: %1 and %2 are merged.',
  '回数は正解です。%1 と %2 を併合しても、木の合計ビット数は同じです。ただしツールは %3 と %4 を併合します。根は回数の少ない順に並び、同じ回数の根は並べ替えが残した順に並んでいて、ツールはその先頭の2つを併合するからです（選んW根は %5 番目と %6 番目）。': None,
  '不正解です。回数の最も少ない2つの根は %1 と %2 です（回数 %3 と %4、印を付けました）。もう一度選ぶか、答えを見てください。':
   'Not right. The two roots with the least counts are %1 and %2 (counts %3 and %4, now marked). Pick again, or show the answer.',
  '根をもう1つ選んでください。': 'Pick one more root.',
  '同じ根を2回選んでいます。別の根を選んでください。': 'You picked the same root twice. Pick a different root.',
  '根を2つ選んでください。': 'Pick two roots.',
  '%1 は根ではありません。木の一番上のノード（根）を選んでください。': '%1 is not a root. Pick nodes at the top of their trees (roots).',
  '木は完成しています。併合する根はありません。': 'The tree is complete: there are no roots left to merge.',
  '答え: 次に併合されるのは %1 と %2 です（回数の最も少ない2つの根、印を付けました）。': 'Answer: the next merge joins %1 and %2 (the two roots with the least counts, now marked).',
  '正解 %1 / %2': 'Right %1 / %2',
  '次に併合されると思う根を2つクリックし（木の一覧では Ctrl+クリック）、確定 (Return) を押してください。':
   'Click the two roots you expect to be merged next (Ctrl+click in the tree list), then press Check (Return).',
}
EN['PredictionMode']['回数は正解です。%1 と %2 を併合しても、木の合計ビット数は同じです。ただしツールは %3 と %4 を併合します。根は回数の少ない順に並び、同じ回数の根は並べ替えが残した順に並んでいて、ツールはその先頭の2つを併合するからです（選んだ根は %5 番目と %6 番目）。'] = (
  'Right counts: merging %1 and %2 gives a tree of exactly as many bits. But the tool merges %3 and %4: the roots are listed by count, '
  'roots with equal counts in the order the sort left them, and the tool merges the first two (the roots you picked are number %5 and %6).')
del EN['PredictionMode']['回数は正解です。%1 と %2 を併合しても、木の合計ビット数は同じです。ただしツールは %3 と %4 を併合します。根は回数の少ない順に並び、同じ回数の根は並べ替えが残した順に並んでいて、ツールはその先頭の2つを併合するからです（選んW根は %5 番目と %6 番目）。']
EN['TForm1'] = {'練習 %1': 'Exercise %1'}
EN['Worksheet'] = {
  '問題: %1': 'Problem: %1',
  '問題: %1「%2」': 'Problem: %1 “%2”',
  'ハフマン符号 課題シート': 'Huffman Code Worksheet',
  '名前: ______________________': 'Name: ______________________',
  '規則: 回数の最も少ない2つの根を併合して新しい根にし（先に並ぶ根を 0 の側に）、同じ回数の根どうしは下の表の順に、新しい根は同じ回数の根より前に並べます。':
   'Rule: merge the two roots with the least counts into a new root (the one listed first on the 0 side); roots with equal counts keep the order of the table below, and a new root goes before the roots of the same count.',
  '表の記号と回数から右の欄にハフマン木を描き、各記号の符号と符号長、合計ビット数を記入してください。':
   'From the symbols and counts in the table, draw the Huffman tree in the box on the right, then write each symbol’s code and code length, and the total bits.',
  '記号': 'Symbol',
  '回数': 'Count',
  '符号': 'Code',
  '符号長': 'Length',
  '木を描く欄': 'Draw the tree here',
  '課題シート（表の続き）': 'Worksheet (table continued)',
  '合計ビット数: ________ ビット': 'Total: ________ bits',
  '解答 — %1': 'Answer key — %1',
  '回数×符号長': 'Count × length',
  '解答（表の続き）': 'Answer key (table continued)',
  '合計ビット数: %1 ビット\n平均符号長: %2 ビット/記号（%1 ÷ %3）\nエントロピー: %4 ビット/記号':
   'Total: %1 bits\nAverage code length: %2 bits per symbol (%1 ÷ %3)\nEntropy: %4 bits per symbol',
  '課題シート — %1': 'Worksheet — %1',
  'ハフマン符号の練習問題と解答: %1': 'Huffman code exercise and answer key: %1',
  '%1 に書き込めませんでした。': 'Could not write %1.',
  '課題シートを作る': 'Make a Worksheet',
  '先にファイルを開くか、メッセージか練習問題を作ってください。': 'First open a file, or make a message or an exercise.',
  'PDF (*.pdf)': 'PDF (*.pdf)',
  '課題シートとその解答を PDF に書き出します。': 'Write a worksheet and its answer key as a PDF.',
  'ファイルの代わりに練習問題 SEED[:N] のシートにします。': 'Make the sheet of the exercise SEED[:N] instead of a file.',
  'ファイルの代わりに回数表 COUNTS (a:45 b:13 など、- は標準入力) のシートにします。':
   'Make the sheet of the table of counts COUNTS (a:45 b:13 and so on; - for standard input) instead of a file.',
  '練習問題の回数に同じ回数を含めます。': 'Draw the exercise’s counts with ties.',
  '書き出す PDF ファイル。': 'The PDF file to write.',
  'a4 または letter (既定はプリンターの用紙)。': 'a4 or letter (default: the printer’s paper).',
  'この回の言語: ja (日本語) または en (英語)。': 'The language for this run: ja (Japanese) or en (English).',
  'シートにするファイル。': 'The file to make the sheet of.',
  '--worksheet には -o OUT.pdf が必要です': '--worksheet needs -o OUT.pdf',
  '--worksheet にはファイル SOURCE を 1 つか --exercise SEED[:N] か --counts=COUNTS を指定してください':
   '--worksheet needs one SOURCE file, --exercise SEED[:N] or --counts=COUNTS',
  "--page-size には a4 か letter を指定してください: '%1'": "--page-size: a4 or letter, not '%1'",
  "--exercise: '%1' は SEED[:N] の形ではありません (SEED は 0..%2、N は %3..%4)": "--exercise: '%1' is not SEED[:N] (SEED 0..%2, N %3..%4)",
  '%1: ファイルが空なので、描く木がありません': '%1: the file is empty: there is no tree to draw',
  '符号化: 「%1」を木の符号でビット列にしてください。\n答え: ________________________________________':
   'Encoding: write “%1” in bits with the tree’s codes.\nAnswer: ________________________________________',
  '復号: ビット列 %1 を木の符号で記号の列に戻してください。\n答え: ________________________________________':
   'Decoding: turn the bits %1 back into symbols with the tree’s codes.\nAnswer: ________________________________________',
  '符号化の答え: 「%1」→ %2': 'Encoding answer: “%1” → %2',
  '復号の答え: %1 → 「%2」': 'Decoding answer: %1 → “%2”',
  '記号が %1 個あり、%2 個を超えるので、木は描かずに符号の表だけを示します。':
   'There are %1 symbols, more than %2, so the key gives the table of codes without the tree.',
  '解答の木 — %1': 'Answer key’s tree — %1',
  '解答の木 — %1（%2 / %3）': 'Answer key’s tree — %1 (%2 of %3)',
  '%1: %2 バイト目から UTF-8 ではありません': '%1: not UTF-8 from byte %2 on',
  'ファイルの記号: utf8 (文字) または bytes (バイト)。既定は、UTF-8 として正しいファイルなら文字、そうでなければバイト。':
   'The file’s symbols: utf8 (characters) or bytes. Default: characters for a file that is valid UTF-8, bytes otherwise.',
  "--symbols には utf8 か bytes を指定してください: '%1'": "--symbols: utf8 or bytes, not '%1'",
  '--symbols はファイルのシートにだけ指定できます': '--symbols is only for the sheet of a file',
}
EN['CompareWindow'] = {
  '左の木': 'Left tree',
  '右の木': 'Right tree',
  '左: ソートによる木 (sort、このツールの木)': 'Left: the tree of the sort (sort, this tool’s tree)',
  '右の木の作り方': 'How the right tree is built',
  '同じ回数は葉を先に (leaves-first)': 'Equal counts: leaves first (leaves-first)',
  '同じ回数は親を先に (parents-first)': 'Equal counts: parents first (parents-first)',
  '最大符号長 L の標準符号': 'Canonical code of maximum length L',
  '最大符号長 L': 'Maximum code length L',
  '合計': 'Totals',
  '記号ごとの符号長': 'Code length of each symbol',
  '左: ソートによる木': 'Left: the tree of the sort',
  '右: L = %1 に制限した最適な符号の標準符号の木': 'Right: the canonical tree of the optimal code limited to L = %1',
  '右: 2 つの待ち行列、同じ回数は親を先に (parents-first)': 'Right: two queues, equal counts parents first (parents-first)',
  '右: 2 つの待ち行列、同じ回数は葉を先に (leaves-first)': 'Right: two queues, equal counts leaves first (leaves-first)',
  '記号': 'Symbol',
  '回数': 'Count',
  '左の符号長': 'Left length',
  '右の符号長': 'Right length',
  '差 (右 − 左)': 'Difference (right − left)',
  '記号がありません。': 'There are no symbols.',
  '合計: 左 %1 ビット、右 %2 ビット。木は違っても、コストは同じです。': 'Totals: left %1 bits, right %2 bits. The trees differ, the cost does not.',
  '合計: 左 %1 ビット、右 (L = %2) %3 ビット。余分 %4 ビット (%5 %)': 'Totals: left %1 bits, right (L = %2) %3 bits. Extra %4 bits (%5 %)',
  '比較': 'Comparison',
  '比較 — %1': 'Comparison — %1',
  '同じテキストを別の単位で (バイト / 文字)': 'The same text in the other unit (bytes / characters)',
  'バイトとして開いたファイルの文字は数えていません。比べるには、文字として開く… で開き直してください。':
    'The characters of a file opened as bytes are not counted. To compare, open it again with Open as Characters….',
  'このファイルは UTF-8 のテキストではないので、文字として数えられません。':
    'This file is not UTF-8 text, so it cannot be counted as characters.',
  '同じテキストを別の単位で数えたものがありません。': 'The same text has not been counted in the other unit.',
  '右: 別の単位で数えた木はありません': 'Right: no tree of the other unit',
  '右: 同じテキストを文字で数えた、ソートによる木': 'Right: the tree of the sort, the same text counted as characters',
  '右: 同じテキストをバイトで数えた、ソートによる木': 'Right: the tree of the sort, the same text counted as bytes',
  'どちらで数えても同じビット数です。': 'Both cost the same number of bits.',
  '文字で数えるほうが %1 ビット少なくなります。': 'Counting characters takes %1 bits fewer.',
  'バイトで数えるほうが %1 ビット少なくなります。': 'Counting bytes takes %1 bits fewer.',
  '合計: 左 (バイト) %1 ビット、右 (文字) %2 ビット。%3': 'Totals: left (bytes) %1 bits, right (characters) %2 bits. %3',
  '合計: 左 (文字) %1 ビット、右 (バイト) %2 ビット。%3': 'Totals: left (characters) %1 bits, right (bytes) %2 bits. %3',
}
EN['Form'].update({'統計を表示': 'Show Statistics', '比較を表示': 'Show Comparison'})
EN['PictureWindow'].update({'統計を表示': 'Statistics'})
EN['StatsWindow'] = {
  '%1 バイト': '%1 bytes',
  '並べ方': 'Order',
  '回数の順': 'By count',
  '値の順': 'By value',
  'エントロピーと平均符号長': 'Entropy and average code length',
  '最大符号長 L': 'Maximum code length L',
  'クラフト和': 'Kraft sum',
  '選んだ制限のコスト': 'Cost of the chosen limit',
  'ブロックの大きさ': 'Block size',
  'ファイル全体のエントロピー': 'Entropy of the whole file',
  '回数': 'Counts',
  '符号長': 'Code lengths',
  '長さ制限のコスト': 'Cost of a length limit',
  'ファイルに沿って': 'Along the file',
  '保存': 'Save',
  'SVG で保存…': 'Save as SVG…',
  'PNG で保存…': 'Save as PNG…',
  'CSV で保存…': 'Save as CSV…',
  '記号ごとの回数': 'Count of each symbol',
  '記号': 'Symbol',
  '記号がありません。': 'There are no symbols.',
  'エントロピー %1 ビット/記号。平均符号長は木が完成してから示します。': 'Entropy %1 bits per symbol. The average code length is shown once the tree is complete.',
  'エントロピー %1 ビット/記号、完成した木の平均符号長 %2 ビット/記号': 'Entropy %1 bits per symbol; average code length of the complete tree %2 bits per symbol',
  '符号長ごとの記号の数': 'Symbols of each code length',
  '木の記号の数': 'Symbols in the tree',
  '制限した符号の記号の数': 'Symbols in the limited code',
  '記号が2つ未満なので、符号長の分布はありません。': 'There are fewer than two symbols, so there are no code lengths to count.',
  '符号長の図は完成した木のものです。木を完成させてください。': 'The code-length chart is of the complete tree. Complete the tree first.',
  '木の符号': 'Tree’s code',
  'L = %1 の符号': 'Code with L = %1',
  '記号の数': 'Symbols',
  'L = %1 の記号の数': 'Symbols with L = %1',
  'クラフト和: 木の符号 %1、L = %2 の符号 %3': 'Kraft sum: tree’s code %1, code with L = %2 %3',
  '最大符号長 L ごとの余分なコスト': 'Extra cost of each maximum code length L',
  '余分なビット (%)': 'Extra bits (%)',
  'L': 'L',
  'ビット数': 'Bits',
  '余分なビット': 'Extra bits',
  '余分 (%)': 'Extra (%)',
  '長さ制限のコストは完成した木についてのものです。': 'The cost of a length limit is of the complete tree.',
  'L = %1: %2 ビット、余分 %3 ビット (%4 %)': 'L = %1: %2 bits, %3 extra bits (%4 %)',
  'メッセージに沿ったエントロピー (%1 ごと)': 'Entropy along the message (every %1)',
  'ファイルに沿ったエントロピー (%1 ごと)': 'Entropy along the file (every %1)',
  'ブロックのエントロピー': 'Block entropy',
  'ファイル全体': 'Whole file',
  'オフセット (バイト)': 'Offset (bytes)',
  'ビット/バイト': 'Bits per byte',
  'オフセット': 'Offset',
  'バイト数': 'Bytes',
  'エントロピー': 'Entropy',
  '%1 バイト、ファイル全体のエントロピー %2 ビット/バイト': '%1 bytes; entropy of the whole file %2 bits per byte',
  '統計': 'Statistics',
  '統計 — %1': 'Statistics — %1',
}
EN['SaveDialog'] = {
  '書き出す内容を作れませんでした。': 'What was to be written could not be made.',
  '%1 に保存できませんでした。\n%2': 'Could not save to %1.\n%2',
}
# Each translation's name of its own language.
EN['Language'] = {'日本語': 'English'}
EN['WebPage'] = {
  'リンクをコピー': 'Copy Link',
  'リンクをコピーしました。': 'The link has been copied.',
  'リンクをコピーできませんでした。下の欄から手でコピーしてください。':
      'The link could not be copied. Copy it by hand from the field below.',
  '同じ回数の扱い': 'Equal counts',
  '並べ替えの順 (sort、このツールの木)': 'In the order the sort leaves them (sort, this tool’s tree)',
  'このページのリンク': 'Link to this page',
  '消去': 'Clear',
  '長い文章です（%1 バイト）。先頭だけをここに表示しています。':
      'A long text (%1 bytes): only its beginning is shown here.',
  'リンクのステップ %1 はこの木にないので、完成した木を表示しています。':
      'The link’s step %1 is not in this tree: the complete tree is shown.',
}
# Why a lesson (a link's or a file's) cannot be read; %1 is a member's
# name or the version as written.
EN['Lesson'] = {
  'レッスンが JSON として正しくありません。': 'The lesson is not valid JSON.',
  'レッスンの文字列に正しくない文字があります。': 'A text in the lesson holds an invalid character.',
  'レッスンの入れ子が深すぎます。': 'The lesson is nested too deeply.',
  'レッスンに「%1」が二度書かれています。': 'The lesson gives “%1” twice.',
  'これはハフマン木のレッスンではありません。': 'This is not a Huffman tree lesson.',
  'このレッスンの版 (%1) は読めません。': 'This lesson’s version (%1) cannot be read.',
  'レッスンの「%1」が正しくありません。': 'The lesson’s “%1” is not valid.',
  'レッスンには「message」と「counts」のどちらか一方だけが要ります。':
   'A lesson needs exactly one of “message” and “counts”.',
  'レッスンが大きすぎます。': 'The lesson is too large.',
  'リンクが壊れています。': 'The link is damaged.',
  'リンクにレッスンが入っていません。': 'The link holds no lesson.',
}
# The report of a checked answer (the 答え合わせ dialog and huffdump --check).
EN['AnswerCheck'] = {
  '「%1」': '“%1”',
  '、': ', ',
  '記号: 符号のない記号があります: %1。': 'Symbols: these symbols have no code: %1.',
  '記号: 回数にない記号があります: %1。': 'Symbols: these symbols have no count: %1.',
  '記号: どの記号にも符号があり、回数にない記号はありません。':
      'Symbols: every symbol has a code, and no symbol without a count has one.',
  '語頭符号: はい。どの符号もほかの符号の先頭になっていません。':
      'Prefix-free: yes. No code is the beginning of another.',
  '語頭符号: いいえ。%1と%2の符号はどちらも %3 です（%4 行目と %5 行目）。':
      'Prefix-free: no. %1 and %2 both have the code %3 (lines %4 and %5).',
  '語頭符号: いいえ。%1の符号 %2 は%3の符号 %4 の先頭です（%5 行目と %6 行目）。':
      'Prefix-free: no. The code %2 of %1 is the beginning of the code %4 of %3 (lines %5 and %6).',
  'クラフト和: %1。ちょうど 1 なので、符号は完全です。':
      'Kraft sum: %1. It is exactly 1, so the code is complete.',
  'クラフト和: %1。1 より大きいので、この長さの語頭符号はありえません。':
      'Kraft sum: %1. It is more than 1, so no prefix code has these lengths.',
  'クラフト和: %1。1 より小さいので、符号は完全ではありません（使われない符号語があります）。':
      'Kraft sum: %1. It is less than 1, so the code is not complete (some code words are left unused).',
  '合計: 数えられません（符号のない記号があるか、語頭符号ではありません）。最小の合計は %1 ビットです。':
      'Total: not counted (a symbol has no code, or the code is not prefix-free). The least total is %1 bits.',
  '合計: %1 ビット。最小の合計 %2 ビットより %3 ビット多いです。':
      'Total: %1 bits, %3 bits more than the least total of %2 bits.',
  '合計: %1 ビット。最小の合計 %2 ビットと同じです。':
      'Total: %1 bits, the same as the least total of %2 bits.',
  'タイ規則: どのタイ規則の木とも符号の長さが違います。':
      'Tie rules: no tie rule’s tree gives these code lengths.',
  'タイ規則: 符号の長さは%1の木と同じです。':
      'Tie rules: the code lengths are those of the tree by %1.',
  '整列 (sort)': 'the sort (sort)',
  '葉を先に (leaves-first)': 'leaves first (leaves-first)',
  '親を先に (parents-first)': 'parents first (parents-first)',
  '判定: 正解です。最小の合計の語頭符号です。': 'Verdict: right. It is a prefix-free code of the least total.',
  '判定: 正解ではありません。': 'Verdict: not right.',
  '答えに符号がありません。「a 0」のように、1 行に記号と符号を 1 組ずつ書いてください。':
      'The answer holds no code. Write one symbol and its code per line, as in “a 0”.',
  '%1 行目が読めません。「a 0」のように記号と符号を書くか、木の一覧の形で書いてください。':
      'Line %1 cannot be read. Write a symbol and its code, as in “a 0”, or the tree as the listing shows it.',
  '%1 行目: 符号「%2」に 0 と 1 以外の文字があります。':
      'Line %1: the code “%2” holds characters other than 0 and 1.',
  '%1 行目: 符号が長すぎます（%2 ビットまで）。': 'Line %1: the code is too long (at most %2 bits).',
  '%1 行目: 記号「%2」は %3 行目にもあります。': 'Line %1: the symbol “%2” is given on line %3 too.',
}
EN['AnswerCheckDialog'] = {
  '回数がありません。先にファイルを開くか、メッセージを入力してください。':
      'There are no counts. Open a file or enter a message first.',
  '答え合わせ': 'Check an Answer',
  '答え': 'Answer',
  '答えを入力するか貼り付けてください（1 行に「記号 符号」、例「a 0」、または木の一覧）:':
      'Type or paste the answer (one “symbol code” pair per line, as in “a 0”, or the tree’s listing):',
  '結果': 'Report',
  '結果:': 'Report:',
  '確認': 'Check',
  '閉じる': 'Close',
}

# The tree view's 同じ回数の扱い submenu: the tie rule of the main window's tree.
EN['Form'].update({
  '同じ回数の扱い': 'Equal Counts',
  'ソートの順 (sort、既定)': 'In the Sort’s Order (sort, the default)',
  '葉を先に (leaves-first)': 'Leaves First (leaves-first)',
  '親を先に (parents-first)': 'Parents First (parents-first)',
})

# The narration of the two-queue rules: each of a merge's two takes, and why.
EN['Narration'].update({
  '親の列は空なので、葉の列の先頭%1を取ります。':
   'the parents’ queue is empty, so take %1, the front of the leaves’ queue.',
  '葉の列は空なので、親の列の先頭%1を取ります。':
   'the leaves’ queue is empty, so take %1, the front of the parents’ queue.',
  '葉の列の先頭%1は親の列の先頭%2より数が少ないので、葉の列から取ります。':
   '%1, the front of the leaves’ queue, has a smaller count than %2, the front of the parents’ queue, so take from the leaves.',
  '親の列の先頭%2は葉の列の先頭%1より数が少ないので、親の列から取ります。':
   '%2, the front of the parents’ queue, has a smaller count than %1, the front of the leaves’ queue, so take from the parents.',
  '葉の列の先頭%1と親の列の先頭%2は数が同じなので、葉を先に取ります。':
   '%1, the front of the leaves’ queue, and %2, the front of the parents’ queue, have the same count, so take the leaf first.',
  '葉の列の先頭%1と親の列の先頭%2は数が同じなので、親を先に取ります。':
   '%1, the front of the leaves’ queue, and %2, the front of the parents’ queue, have the same count, so take the parent first.',
  'まず、%1': 'First, %1 ',
  '次に、%1': 'Then, %1 ',
  '取った順に%1を 0 の側、%2を 1 の側にして%3を作り、親の列の最後に加えました。':
   'In the order taken, %1 became the 0 side and %2 the 1 side of %3, which joined the back of the parents’ queue.',
  '同じ回数の扱いは「葉を先に」です。葉は数の少ない順（同じ数は記号の値の小さい順）に葉の列に並び、作った親は親の列の最後に加わります。組み合わせるたびに、2つの列の先頭のうち数の少ないほうを取ることを2回行い、数が同じなら葉の列から取ります。':
   ' Equal counts: leaves first. The leaves wait in the leaves’ queue, least count first (equal counts by symbol value), and each parent made joins the back of the parents’ queue. Each merge twice takes the front with the smaller count of the two queues; on equal counts it takes from the leaves’ queue.',
  '同じ回数の扱いは「親を先に」です。葉は数の少ない順（同じ数は記号の値の小さい順）に葉の列に並び、作った親は親の列の最後に加わります。組み合わせるたびに、2つの列の先頭のうち数の少ないほうを取ることを2回行い、数が同じなら親の列から取ります。':
   ' Equal counts: parents first. The leaves wait in the leaves’ queue, least count first (equal counts by symbol value), and each parent made joins the back of the parents’ queue. Each merge twice takes the front with the smaller count of the two queues; on equal counts it takes from the parents’ queue.',
})

# The worksheet's rule for each tie rule, the key's word on other trees of
# the least total, and huffview --worksheet --tie.
EN['Worksheet'].update({
  '規則: 葉を表の順に「葉の列」に並べ、併合のたびに「葉の列」と「親の列」の先頭のうち回数の少ないほうを 2 回取り（同じ回数なら葉の列から）、先に取った根を 0 の側にして併合し、新しい根を親の列の最後に加えます。':
   'Rule: put the leaves in the “leaf queue” in the table’s order; for each merge, twice take whichever front of the “leaf queue” and the “parent queue” has the smaller count (on equal counts, from the leaf queue), merge the two with the first taken on the 0 side, and add the new root at the back of the parent queue.',
  '規則: 葉を表の順に「葉の列」に並べ、併合のたびに「葉の列」と「親の列」の先頭のうち回数の少ないほうを 2 回取り（同じ回数なら親の列から）、先に取った根を 0 の側にして併合し、新しい根を親の列の最後に加えます。':
   'Rule: put the leaves in the “leaf queue” in the table’s order; for each merge, twice take whichever front of the “leaf queue” and the “parent queue” has the smaller count (on equal counts, from the parent queue), merge the two with the first taken on the 0 side, and add the new root at the back of the parent queue.',
  '規則: 回数の最も少ない2つの根を併合して新しい根にすることを繰り返します。同じ回数の根はどれを選んでもよく、合計ビット数が最も少ない木はどれも正解です（解答にその合計があります）。':
   'Rule: again and again, merge two roots with the least counts into a new root. Among equal counts any may be chosen, and every tree with the least total bits is right (the answer gives that total).',
  '合計ビット数が最も少ない %1 ビットの木は、形が違ってもどれも正解です。':
   'Every tree with the least total, %1 bits, is right, whatever its shape.',
  '同じ回数の扱い: %1 (既定は窓で最後に選んだもの、なければ sort)。':
   'How equal counts are taken: %1 (default: the one last chosen in the window, else sort).',
  "--tie には %1 のどれかを指定してください: '%2'": "--tie takes one of %1: '%2'",
})

# 次の併合を予想: why the tool merges two other roots of the same counts, by
# a two-queue rule.
EN['PredictionMode'].update({
  '回数は正解です。%1 と %2 を併合しても、木の合計ビット数は同じです。ただしツールは %3 と %4 を併合します。同じ回数の扱いが「葉を先に」なので、葉の列と親の列の先頭のうち回数の少ないほうを2回取り、回数が同じなら葉の列から取るからです（選んだ根は取る順で %5 番目と %6 番目）。':
   'Right counts: merging %1 and %2 gives a tree of exactly as many bits. But the tool merges %3 and %4: equal counts are taken leaves first, so it twice takes whichever front of the leaf queue and the parent queue has the smaller count, on equal counts from the leaf queue (the roots you picked are number %5 and %6 in the order they are taken).',
  '回数は正解です。%1 と %2 を併合しても、木の合計ビット数は同じです。ただしツールは %3 と %4 を併合します。同じ回数の扱いが「親を先に」なので、葉の列と親の列の先頭のうち回数の少ないほうを2回取り、回数が同じなら親の列から取るからです（選んだ根は取る順で %5 番目と %6 番目）。':
   'Right counts: merging %1 and %2 gives a tree of exactly as many bits. But the tool merges %3 and %4: equal counts are taken parents first, so it twice takes whichever front of the leaf queue and the parent queue has the smaller count, on equal counts from the parent queue (the roots you picked are number %5 and %6 in the order they are taken).',
})

EN['PracticePanel'] = {
  '練習の問題': 'Practice task',
  '違う箇所の印': 'Marks under the wrong places',
  '答え合わせ': 'Check',
  '次の問題': 'Next Task',
  '練習を終える': 'End Practice',
  '練習の得点': 'Practice score',
  '練習の答え': 'Practice answer',
  '練習の結果': 'Practice result',
  '正解 000 / 000': 'Right 000 / 000',
}

EN['CodingPractice'] = {
  '復号の練習: ビット列 %1 を木でたどって、その文字を入力してください。':
      'Decoding practice: follow the bits %1 through the tree and type their text.',
  '符号化の練習: 「%1」の符号を木で調べて、そのビットを入力してください。':
      'Encoding practice: look up the code of “%1” in the tree and type its bits.',
  '記号が1つだけの木には符号のビットがないので、練習はできません。':
      'A tree of a single symbol has no code bits, so there is nothing to practise.',
  '練習には完成した木が必要です。「完成した木」(Ctrl+End) で木を完成させてください。':
      'The practice needs the complete tree. Complete it with “Complete Tree” (Ctrl+End).',
  '答えを入力してください。': 'Please type an answer.',
  '正解です。「%1」の符号は %2 です。': 'Right. The code of “%1” is %2.',
  '正解です。%2 は「%1」です。': 'Right. %2 is “%1”.',
  '不正解です。': 'Not right. ',
  '%1 ビット目が違います（印を付けました）。': 'Wrong bits: %1 (marked). ',
  '%1 文字目が違います（印を付けました）。': 'Wrong symbols: %1 (marked). ',
  'ビットが %1 個足りません。': 'Bits missing: %1. ',
  '文字が %1 個足りません。': 'Symbols missing: %1. ',
  '正しい符号は %2 です。': 'The right code is %2.',
  '正しい答えは「%1」です。': 'The right answer is “%1”.',
}
