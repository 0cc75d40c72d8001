<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>「%1」</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>記号: 符号のない記号があります: %1。</source>
        <translation>Symbols: these symbols have no code: %1.</translation>
    </message>
    <message>
        <source>記号: 回数にない記号があります: %1。</source>
        <translation>Symbols: these symbols have no count: %1.</translation>
    </message>
    <message>
        <source>記号: どの記号にも符号があり、回数にない記号はありません。</source>
        <translation>Symbols: every symbol has a code, and no symbol without a count has one.</translation>
    </message>
    <message>
        <source>語頭符号: はい。どの符号もほかの符号の先頭になっていません。</source>
        <translation>Prefix-free: yes. No code is the beginning of another.</translation>
    </message>
    <message>
        <source>語頭符号: いいえ。%1と%2の符号はどちらも %3 です（%4 行目と %5 行目）。</source>
        <translation>Prefix-free: no. %1 and %2 both have the code %3 (lines %4 and %5).</translation>
    </message>
    <message>
        <source>語頭符号: いいえ。%1の符号 %2 は%3の符号 %4 の先頭です（%5 行目と %6 行目）。</source>
        <translation>Prefix-free: no. The code %2 of %1 is the beginning of the code %4 of %3 (lines %5 and %6).</translation>
    </message>
    <message>
        <source>クラフト和: %1。ちょうど 1 なので、符号は完全です。</source>
        <translation>Kraft sum: %1. It is exactly 1, so the code is complete.</translation>
    </message>
    <message>
        <source>クラフト和: %1。1 より大きいので、この長さの語頭符号はありえません。</source>
        <translation>Kraft sum: %1. It is more than 1, so no prefix code has these lengths.</translation>
    </message>
    <message>
        <source>クラフト和: %1。1 より小さいので、符号は完全ではありません（使われない符号語があります）。</source>
        <translation>Kraft sum: %1. It is less than 1, so the code is not complete (some code words are left unused).</translation>
    </message>
    <message>
        <source>合計: 数えられません（符号のない記号があるか、語頭符号ではありません）。最小の合計は %1 ビットです。</source>
        <translation>Total: not counted (a symbol has no code, or the code is not prefix-free). The least total is %1 bits.</translation>
    </message>
    <message>
        <source>合計: %1 ビット。最小の合計 %2 ビットより %3 ビット多いです。</source>
        <translation>Total: %1 bits, %3 bits more than the least total of %2 bits.</translation>
    </message>
    <message>
        <source>合計: %1 ビット。最小の合計 %2 ビットと同じです。</source>
        <translation>Total: %1 bits, the same as the least total of %2 bits.</translation>
    </message>
    <message>
        <source>タイ規則: どのタイ規則の木とも符号の長さが違います。</source>
        <translation>Tie rules: no tie rule’s tree gives these code lengths.</translation>
    </message>
    <message>
        <source>タイ規則: 符号の長さは%1の木と同じです。</source>
        <translation>Tie rules: the code lengths are those of the tree by %1.</translation>
    </message>
    <message>
        <source>整列 (sort)</source>
        <translation>the sort (sort)</translation>
    </message>
    <message>
        <source>葉を先に (leaves-first)</source>
        <translation>leaves first (leaves-first)</translation>
    </message>
    <message>
        <source>親を先に (parents-first)</source>
        <translation>parents first (parents-first)</translation>
    </message>
    <message>
        <source>判定: 正解です。最小の合計の語頭符号です。</source>
        <translation>Verdict: right. It is a prefix-free code of the least total.</translation>
    </message>
    <message>
        <source>判定: 正解ではありません。</source>
        <translation>Verdict: not right.</translation>
    </message>
    <message>
        <source>答えに符号がありません。「a 0」のように、1 行に記号と符号を 1 組ずつ書いてください。</source>
        <translation>The answer holds no code. Write one symbol and its code per line, as in “a 0”.</translation>
    </message>
    <message>
        <source>%1 行目が読めません。「a 0」のように記号と符号を書くか、木の一覧の形で書いてください。</source>
        <translation>Line %1 cannot be read. Write a symbol and its code, as in “a 0”, or the tree as the listing shows it.</translation>
    </message>
    <message>
        <source>%1 行目: 符号「%2」に 0 と 1 以外の文字があります。</source>
        <translation>Line %1: the code “%2” holds characters other than 0 and 1.</translation>
    </message>
    <message>
        <source>%1 行目: 符号が長すぎます（%2 ビットまで）。</source>
        <translation>Line %1: the code is too long (at most %2 bits).</translation>
    </message>
    <message>
        <source>%1 行目: 記号「%2」は %3 行目にもあります。</source>
        <translation>Line %1: the symbol “%2” is given on line %3 too.</translation>
    </message>
</context>
<context>
    <name>AnswerCheckDialog</name>
    <message>
        <source>回数がありません。先にファイルを開くか、メッセージを入力してください。</source>
        <translation>There are no counts. Open a file or enter a message first.</translation>
    </message>
    <message>
        <source>答え合わせ</source>
        <translation>Check an Answer</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>答えを入力するか貼り付けてください（1 行に「記号 符号」、例「a 0」、または木の一覧）:</source>
        <translation>Type or paste the answer (one “symbol code” pair per line, as in “a 0”, or the tree’s listing):</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>結果:</source>
        <translation>Report:</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>「%1」を読み込んでいます
%2 バイト</source>
        <translation>Reading “%1”
%2 bytes</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CodingPractice</name>
    <message>
        <source>復号の練習: ビット列 %1 を木でたどって、その文字を入力してください。</source>
        <translation>Decoding practice: follow the bits %1 through the tree and type their text.</translation>
    </message>
    <message>
        <source>符号化の練習: 「%1」の符号を木で調べて、そのビットを入力してください。</source>
        <translation>Encoding practice: look up the code of “%1” in the tree and type its bits.</translation>
    </message>
    <message>
        <source>記号が1つだけの木には符号のビットがないので、練習はできません。</source>
        <translation>A tree of a single symbol has no code bits, so there is nothing to practise.</translation>
    </message>
    <message>
        <source>練習には完成した木が必要です。「完成した木」(Ctrl+End) で木を完成させてください。</source>
        <translation>The practice needs the complete tree. Complete it with “Complete Tree” (Ctrl+End).</translation>
    </message>
    <message>
        <source>答えを入力してください。</source>
        <translation>Please type an answer.</translation>
    </message>
    <message>
        <source>正解です。「%1」の符号は %2 です。</source>
        <translation>Right. The code of “%1” is %2.</translation>
    </message>
    <message>
        <source>正解です。%2 は「%1」です。</source>
        <translation>Right. %2 is “%1”.</translation>
    </message>
    <message>
        <source>不正解です。</source>
        <translation>Not right. </translation>
    </message>
    <message>
        <source>%1 ビット目が違います（印を付けました）。</source>
        <translation>Wrong bits: %1 (marked). </translation>
    </message>
    <message>
        <source>%1 文字目が違います（印を付けました）。</source>
        <translation>Wrong symbols: %1 (marked). </translation>
    </message>
    <message>
        <source>ビットが %1 個足りません。</source>
        <translation>Bits missing: %1. </translation>
    </message>
    <message>
        <source>文字が %1 個足りません。</source>
        <translation>Symbols missing: %1. </translation>
    </message>
    <message>
        <source>正しい符号は %2 です。</source>
        <translation>The right code is %2.</translation>
    </message>
    <message>
        <source>正しい答えは「%1」です。</source>
        <translation>The right answer is “%1”.</translation>
    </message>
</context>
<context>
    <name>CodingWindow</name>
    <message>
        <source>符号化と復号</source>
        <translation>Encoding and Decoding</translation>
    </message>
    <message>
        <source>メッセージがありません。メッセージを入力するか、ファイルを開いてください。</source>
        <translation>There is no message. Enter a message or open a file.</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>ビット列</source>
        <translation>Bit string</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>最初へ</source>
        <translation>To Start</translation>
    </message>
    <message>
        <source>1ビット戻る</source>
        <translation>Back 1 Bit</translation>
    </message>
    <message>
        <source>1ビット進む</source>
        <translation>Forward 1 Bit</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>復号結果</source>
        <translation>Decoded text</translation>
    </message>
    <message>
        <source>記号と符号</source>
        <translation>Symbols and codes</translation>
    </message>
    <message>
        <source>記号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>復号をステップ実行</source>
        <translation>Decode step by step</translation>
    </message>
    <message>
        <source>全 %1 バイトのうち、先頭の %2 バイトを符号化しています。</source>
        <translation>Encoding the first %2 of %1 bytes.</translation>
    </message>
    <message>
        <source>メッセージ %1 バイトを、完成した木の符号で符号化しています。</source>
        <translation>Encoding the message of %1 bytes with the codes of the complete tree.</translation>
    </message>
    <message>
        <source>%1 文字目: %2、符号 %3</source>
        <translation>Character %1: %2, code %3</translation>
    </message>
    <message>
        <source>%1 バイト目: 0x%2、符号 %3</source>
        <translation>Byte %1: 0x%2, code %3</translation>
    </message>
    <message>
        <source>（文字「%1」の UTF-8 の %2 / %3 バイト）</source>
        <translation> (byte %2 of %3 of the UTF-8 of the character “%1”)</translation>
    </message>
    <message>
        <source>符号化後 %1 ビット ／ 元 %2 ビット（%3 バイト × 8） ／ 比率 %4 % ／ エントロピーによる下限 %5 ビット</source>
        <translation>Encoded %1 bits / original %2 bits (%3 bytes × 8) / ratio %4 % / entropy bound %5 bits</translation>
    </message>
    <message>
        <source>ビット</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>メッセージが空です。符号化するバイトがありません。</source>
        <translation>The message is empty: there are no bytes to encode.</translation>
    </message>
    <message>
        <source>木がまだ完成していません。生成で木を完成させると、ここに符号化と復号が表示されます。</source>
        <translation>The tree is not complete yet. Complete it with Generate, and the encoding and decoding appear here.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>FILE のバイトからハフマン符号の木ができていく様子を表示します。</source>
        <translation>Shows how a Huffman code tree is built from the bytes of FILE.</translation>
    </message>
    <message>
        <source>この回の言語: ja (日本語) または en (英語)。覚えている言語より優先します。</source>
        <translation>The language for this run: ja (Japanese) or en (English). It overrides the remembered language.</translation>
    </message>
    <message>
        <source>--lang には ja か en を指定してください: %1</source>
        <translation>--lang must be ja or en: %1</translation>
    </message>
    <message>
        <source>引数が多すぎます</source>
        <translation>too many arguments</translation>
    </message>
    <message>
        <source>&apos;%1 --help&apos; で使い方を表示します。</source>
        <translation>Try &apos;%1 --help&apos;.</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>左の木</source>
        <translation>Left tree</translation>
    </message>
    <message>
        <source>右の木</source>
        <translation>Right tree</translation>
    </message>
    <message>
        <source>左: ソートによる木 (sort、このツールの木)</source>
        <translation>Left: the tree of the sort (sort, this tool’s tree)</translation>
    </message>
    <message>
        <source>右の木の作り方</source>
        <translation>How the right tree is built</translation>
    </message>
    <message>
        <source>同じ回数は葉を先に (leaves-first)</source>
        <translation>Equal counts: leaves first (leaves-first)</translation>
    </message>
    <message>
        <source>同じ回数は親を先に (parents-first)</source>
        <translation>Equal counts: parents first (parents-first)</translation>
    </message>
    <message>
        <source>最大符号長 L の標準符号</source>
        <translation>Canonical code of maximum length L</translation>
    </message>
    <message>
        <source>最大符号長 L</source>
        <translation>Maximum code length L</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>記号ごとの符号長</source>
        <translation>Code length of each symbol</translation>
    </message>
    <message>
        <source>左: ソートによる木</source>
        <translation>Left: the tree of the sort</translation>
    </message>
    <message>
        <source>右: L = %1 に制限した最適な符号の標準符号の木</source>
        <translation>Right: the canonical tree of the optimal code limited to L = %1</translation>
    </message>
    <message>
        <source>右: 2 つの待ち行列、同じ回数は親を先に (parents-first)</source>
        <translation>Right: two queues, equal counts parents first (parents-first)</translation>
    </message>
    <message>
        <source>右: 2 つの待ち行列、同じ回数は葉を先に (leaves-first)</source>
        <translation>Right: two queues, equal counts leaves first (leaves-first)</translation>
    </message>
    <message>
        <source>記号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>左の符号長</source>
        <translation>Left length</translation>
    </message>
    <message>
        <source>右の符号長</source>
        <translation>Right length</translation>
    </message>
    <message>
        <source>差 (右 − 左)</source>
        <translation>Difference (right − left)</translation>
    </message>
    <message>
        <source>記号がありません。</source>
        <translation>There are no symbols.</translation>
    </message>
    <message>
        <source>合計: 左 %1 ビット、右 %2 ビット。木は違っても、コストは同じです。</source>
        <translation>Totals: left %1 bits, right %2 bits. The trees differ, the cost does not.</translation>
    </message>
    <message>
        <source>合計: 左 %1 ビット、右 (L = %2) %3 ビット。余分 %4 ビット (%5 %)</source>
        <translation>Totals: left %1 bits, right (L = %2) %3 bits. Extra %4 bits (%5 %)</translation>
    </message>
    <message>
        <source>比較</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>比較 — %1</source>
        <translation>Comparison — %1</translation>
    </message>
    <message>
        <source>バイトとして開いたファイルの文字は数えていません。比べるには、文字として開く… で開き直してください。</source>
        <translation>The characters of a file opened as bytes are not counted. To compare, open it again with Open as Characters….</translation>
    </message>
    <message>
        <source>このファイルは UTF-8 のテキストではないので、文字として数えられません。</source>
        <translation>This file is not UTF-8 text, so it cannot be counted as characters.</translation>
    </message>
    <message>
        <source>同じテキストを別の単位で数えたものがありません。</source>
        <translation>The same text has not been counted in the other unit.</translation>
    </message>
    <message>
        <source>同じテキストを別の単位で (バイト / 文字)</source>
        <translation>The same text in the other unit (bytes / characters)</translation>
    </message>
    <message>
        <source>右: 別の単位で数えた木はありません</source>
        <translation>Right: no tree of the other unit</translation>
    </message>
    <message>
        <source>右: 同じテキストを文字で数えた、ソートによる木</source>
        <translation>Right: the tree of the sort, the same text counted as characters</translation>
    </message>
    <message>
        <source>右: 同じテキストをバイトで数えた、ソートによる木</source>
        <translation>Right: the tree of the sort, the same text counted as bytes</translation>
    </message>
    <message>
        <source>どちらで数えても同じビット数です。</source>
        <translation>Both cost the same number of bits.</translation>
    </message>
    <message>
        <source>文字で数えるほうが %1 ビット少なくなります。</source>
        <translation>Counting characters takes %1 bits fewer.</translation>
    </message>
    <message>
        <source>バイトで数えるほうが %1 ビット少なくなります。</source>
        <translation>Counting bytes takes %1 bits fewer.</translation>
    </message>
    <message>
        <source>合計: 左 (バイト) %1 ビット、右 (文字) %2 ビット。%3</source>
        <translation>Totals: left (bytes) %1 bits, right (characters) %2 bits. %3</translation>
    </message>
    <message>
        <source>合計: 左 (文字) %1 ビット、右 (バイト) %2 ビット。%3</source>
        <translation>Totals: left (characters) %1 bits, right (bytes) %2 bits. %3</translation>
    </message>
</context>
<context>
    <name>CountsDialog</name>
    <message>
        <source>回数を入力</source>
        <translation>Enter Counts</translation>
    </message>
    <message>
        <source>回数表</source>
        <translation>Table of counts</translation>
    </message>
    <message>
        <source>記号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>記号と回数を 1 行に 1 組ずつ書いてください:</source>
        <translation>Write one symbol and its count per row:</translation>
    </message>
    <message>
        <source>行を追加</source>
        <translation>Add Row</translation>
    </message>
    <message>
        <source>行を削除</source>
        <translation>Remove Row</translation>
    </message>
    <message>
        <source>回数のテキスト</source>
        <translation>Counts as text</translation>
    </message>
    <message>
        <source>または貼り付け (a:45 b:13、1 行に「記号 回数」、CSV、TSV。記号は 1 文字、U+XXXX、0xNN):</source>
        <translation>Or paste them (a:45 b:13, one “symbol count” per line, CSV or TSV; a symbol is one character, U+XXXX or 0xNN):</translation>
    </message>
    <message>
        <source>入力の誤り</source>
        <translation>What is wrong</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>木を作り直し、今のステップに戻ります</source>
        <translation>Rebuilds the tree and goes back to the step on view</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CountsText</name>
    <message>
        <source>回数表が空です。記号と回数を 1 組以上書いてください。</source>
        <translation>The table of counts is empty. Write at least one symbol and its count.</translation>
    </message>
    <message>
        <source>%1 行目: 記号「%2」が読めません。記号は 1 文字、U+XXXX、0xNN のどれかです。</source>
        <translation>Line %1: the symbol “%2” cannot be read. A symbol is one character, U+XXXX or 0xNN.</translation>
    </message>
    <message>
        <source>%1 行目: 記号「%2」に回数がありません。</source>
        <translation>Line %1: the symbol “%2” has no count.</translation>
    </message>
    <message>
        <source>%1 行目: 回数「%2」が整数ではありません。</source>
        <translation>Line %1: the count “%2” is not a whole number.</translation>
    </message>
    <message>
        <source>%1 行目: 回数が 0 です。回数は 1 以上です。</source>
        <translation>Line %1: the count is 0. A count is at least 1.</translation>
    </message>
    <message>
        <source>%1 行目: 回数「%2」が負の数です。</source>
        <translation>Line %1: the count “%2” is negative.</translation>
    </message>
    <message>
        <source>%1 行目: 回数「%2」が大きすぎます。回数は 2^63-1 までです。</source>
        <translation>Line %1: the count “%2” is too large. A count is at most 2^63-1.</translation>
    </message>
    <message>
        <source>%1 行目: 回数の合計が 2^64-1 を超えます。</source>
        <translation>Line %1: the counts add up to more than 2^64-1.</translation>
    </message>
    <message>
        <source>%1 行目: 記号「%2」は前にもあります。</source>
        <translation>Line %1: the symbol “%2” is given twice.</translation>
    </message>
    <message>
        <source>%1 行目: 「%2」でバイト (0xNN) と文字が混ざっています。どちらか一方にしてください。</source>
        <translation>Line %1: “%2” mixes bytes (0xNN) with characters. Use only one of them.</translation>
    </message>
</context>
<context>
    <name>ExerciseDialog</name>
    <message>
        <source>練習問題を作る</source>
        <translation>Make an Exercise</translation>
    </message>
    <message>
        <source>記号の数</source>
        <translation>Number of symbols</translation>
    </message>
    <message>
        <source>問題の番号</source>
        <translation>Exercise number</translation>
    </message>
    <message>
        <source>同じ番号と設定からは、いつも同じ問題ができます。</source>
        <translation>The same number and settings always give the same exercise.</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Counts</translation>
    </message>
    <message>
        <source>すべて異なる</source>
        <translation>All different</translation>
    </message>
    <message>
        <source>同じ回数あり</source>
        <translation>With ties</translation>
    </message>
    <message>
        <source>記号の数 (A, B, C, …):</source>
        <translation>Number of symbols (A, B, C, …):</translation>
    </message>
    <message>
        <source>問題の番号:</source>
        <translation>Exercise number:</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>木のほかに</source>
        <translation>Besides the tree</translation>
    </message>
    <message>
        <source>木だけ</source>
        <translation>Tree only</translation>
    </message>
    <message>
        <source>符号化の練習</source>
        <translation>Encoding practice</translation>
    </message>
    <message>
        <source>単語が出ます。木を見て、そのビットを入力します。</source>
        <translation>A word is given. Look at the tree and type its bits.</translation>
    </message>
    <message>
        <source>復号の練習</source>
        <translation>Decoding practice</translation>
    </message>
    <message>
        <source>ビット列が出ます。木でたどって、その文字を入力します。</source>
        <translation>A bit string is given. Follow it through the tree and type its text.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>フォームの記述に誤りがあります: %1</source>
        <translation>The form description is wrong: %1</translation>
    </message>
    <message>
        <source>部品「%1」がありません</source>
        <translation>There is no component “%1”</translation>
    </message>
    <message>
        <source>ハフマン木生成</source>
        <translation>Huffman tree</translation>
    </message>
    <message>
        <source>ノードキャラクタ値</source>
        <translation>Node symbol value</translation>
    </message>
    <message>
        <source>ノードカウント</source>
        <translation>Node count</translation>
    </message>
    <message>
        <source>ハフマンコード</source>
        <translation>Huffman code</translation>
    </message>
    <message>
        <source>キャラクタ値を表示します(ノードの場合は-1)</source>
        <translation>Shows the symbol value (-1 for a parent node)</translation>
    </message>
    <message>
        <source>リーフならハフマンコードを表示します</source>
        <translation>Shows the Huffman code of a leaf</translation>
    </message>
    <message>
        <source>ノードが持つカウンタ値</source>
        <translation>The count the node holds</translation>
    </message>
    <message>
        <source>木の生成をステップ実行する</source>
        <translation>Build the tree one step at a time</translation>
    </message>
    <message>
        <source>生成</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>ハフマン木</source>
        <translation>Huffman tree</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>木の図を表示</source>
        <translation>Show Tree Picture</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>メッセージを入力…</source>
        <translation>Enter Message…</translation>
    </message>
    <message>
        <source>符号化と復号を表示</source>
        <translation>Show Encoding and Decoding</translation>
    </message>
    <message>
        <source>文字として開く…</source>
        <translation>Open as Characters…</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>次に起動したときから、窓を%1で表示します。</source>
        <translation>From the next start, the windows will be shown in %1.</translation>
    </message>
    <message>
        <source>練習問題を作る…</source>
        <translation>Make an Exercise…</translation>
    </message>
    <message>
        <source>課題シートを作る…</source>
        <translation>Make a Worksheet…</translation>
    </message>
    <message>
        <source>統計を表示</source>
        <translation>Show Statistics</translation>
    </message>
    <message>
        <source>比較を表示</source>
        <translation>Show Comparison</translation>
    </message>
    <message>
        <source>葉を先に (leaves-first)</source>
        <translation>Leaves First (leaves-first)</translation>
    </message>
    <message>
        <source>親を先に (parents-first)</source>
        <translation>Parents First (parents-first)</translation>
    </message>
    <message>
        <source>ソートの順 (sort、既定)</source>
        <translation>In the Sort’s Order (sort, the default)</translation>
    </message>
    <message>
        <source>同じ回数の扱い</source>
        <translation>Equal Counts</translation>
    </message>
    <message>
        <source>回数を入力…</source>
        <translation>Enter Counts…</translation>
    </message>
    <message>
        <source>答え合わせ…</source>
        <translation>Check an Answer…</translation>
    </message>
    <message>
        <source>授業ファイルを保存…</source>
        <translation>Save Lesson File…</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>メモリが不足しています</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>不明な例外が発生しました</source>
        <translation>An unknown exception occurred</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>日本語</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>レッスンが JSON として正しくありません。</source>
        <translation>The lesson is not valid JSON.</translation>
    </message>
    <message>
        <source>レッスンの文字列に正しくない文字があります。</source>
        <translation>A text in the lesson holds an invalid character.</translation>
    </message>
    <message>
        <source>レッスンの入れ子が深すぎます。</source>
        <translation>The lesson is nested too deeply.</translation>
    </message>
    <message>
        <source>レッスンに「%1」が二度書かれています。</source>
        <translation>The lesson gives “%1” twice.</translation>
    </message>
    <message>
        <source>これはハフマン木のレッスンではありません。</source>
        <translation>This is not a Huffman tree lesson.</translation>
    </message>
    <message>
        <source>このレッスンの版 (%1) は読めません。</source>
        <translation>This lesson’s version (%1) cannot be read.</translation>
    </message>
    <message>
        <source>レッスンの「%1」が正しくありません。</source>
        <translation>The lesson’s “%1” is not valid.</translation>
    </message>
    <message>
        <source>レッスンには「message」と「counts」のどちらか一方だけが要ります。</source>
        <translation>A lesson needs exactly one of “message” and “counts”.</translation>
    </message>
    <message>
        <source>レッスンが大きすぎます。</source>
        <translation>The lesson is too large.</translation>
    </message>
    <message>
        <source>リンクが壊れています。</source>
        <translation>The link is damaged.</translation>
    </message>
    <message>
        <source>リンクにレッスンが入っていません。</source>
        <translation>The link holds no lesson.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>メッセージ</source>
        <translation>message</translation>
    </message>
    <message>
        <source>ファイル「%1」を開けませんでした: %2</source>
        <translation>Could not open the file “%1”: %2</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)|*.*</source>
        <translation>All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>文字として開く</source>
        <translation>Open as Characters</translation>
    </message>
    <message>
        <source>テキスト ファイル(*.txt)|*.txt|すべてのファイル(*.*)|*.*</source>
        <translation>Text files (*.txt)|*.txt|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めませんでした: %2</source>
        <translation>Could not read the file “%1”: %2</translation>
    </message>
    <message>
        <source>「%1」は UTF-8 のテキストではありません（%2 バイト目から不正な並びです）。
バイトとして開きますか？</source>
        <translation>“%1” is not UTF-8 text (an invalid sequence starts at byte %2).
Open it as bytes instead?</translation>
    </message>
    <message>
        <source>回数表</source>
        <translation>table of counts</translation>
    </message>
    <message>
        <source>授業ファイル「%1」を開けませんでした: %2</source>
        <translation>Could not open the lesson file “%1”: %2</translation>
    </message>
    <message>
        <source>授業ファイルを保存</source>
        <translation>Save Lesson File</translation>
    </message>
    <message>
        <source>授業ファイル (*.%1)</source>
        <translation>Lesson files (*.%1)</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>メッセージを入力</source>
        <translation>Enter Message</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>木を作る文章を入力してください:</source>
        <translation>Type the text to build the tree from:</translation>
    </message>
    <message>
        <source>記号の単位</source>
        <translation>Symbols are</translation>
    </message>
    <message>
        <source>バイト</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>文字 (UTF-8)</source>
        <translation>Characters (UTF-8)</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>作成 (Ctrl+Return)</source>
        <translation>Build (Ctrl+Return)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>「%1」</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1(%2回)</source>
        <translation>%1 (count %2)</translation>
    </message>
    <message>
        <source>完成した木</source>
        <translation>the complete tree</translation>
    </message>
    <message>
        <source>ステップ %1 </source>
        <translation>step %1</translation>
    </message>
    <message>
        <source>1つ前の%1に戻りました。</source>
        <translation>Went back one step, to %1. </translation>
    </message>
    <message>
        <source>ステップ %1 から%2に移りました。</source>
        <translation>Moved from step %1 to %2. </translation>
    </message>
    <message>
        <source>最後の組み合わせでは、その時点で数の最も少ない2つの根%1と%2から%3を作りました。</source>
        <translation>The last merge joined %1 and %2, the two roots with the least counts at that point, into %3.</translation>
    </message>
    <message>
        <source>根を数の少ない順に並べた一覧（同じ数の根は並べ替えが残した順）で先頭の2つ、つまり数の最も少ない2つの根%1と%2を組み合わせて、%3を作りました。</source>
        <translation>Merged %1 and %2 into %3: they were the first two roots in the list ordered by count (roots with equal counts in the order the sort left them), that is, the two roots with the least counts.</translation>
    </message>
    <message>
        <source>木が完成しました。符号化すると合計 %1 ビット、平均符号長は 1 文字あたり %2 ビットです。</source>
        <translation> The tree is complete. Encoded, it takes %1 bits in total; the average code length is %2 bits per character.</translation>
    </message>
    <message>
        <source>木が完成しました。符号化すると合計 %1 ビット、平均符号長は 1 バイトあたり %2 ビットです。</source>
        <translation> The tree is complete. Encoded, it takes %1 bits in total; the average code length is %2 bits per byte.</translation>
    </message>
    <message>
        <source>出現する文字は 1 種類だけなので、組み合わせるまでもなく、その葉がそのまま木です。</source>
        <translation>Only one distinct character occurs, so nothing needs merging: its leaf is the whole tree.</translation>
    </message>
    <message>
        <source>出現するバイト値は 1 種類だけなので、組み合わせるまでもなく、その葉がそのまま木です。</source>
        <translation>Only one distinct byte value occurs, so nothing needs merging: its leaf is the whole tree.</translation>
    </message>
    <message>
        <source>出現する文字は %1 種類で、それぞれが1つの葉として根の一覧に数の少ない順に並んでいます。</source>
        <translation>%1 distinct characters occur. Each is a leaf, and the leaves are the roots, listed by count from least to most.</translation>
    </message>
    <message>
        <source>出現するバイト値は %1 種類で、それぞれが1つの葉として根の一覧に数の少ない順に並んでいます。</source>
        <translation>%1 distinct byte values occur. Each is a leaf, and the leaves are the roots, listed by count from least to most.</translation>
    </message>
    <message>
        <source>親の列は空なので、葉の列の先頭%1を取ります。</source>
        <translation>the parents’ queue is empty, so take %1, the front of the leaves’ queue.</translation>
    </message>
    <message>
        <source>葉の列は空なので、親の列の先頭%1を取ります。</source>
        <translation>the leaves’ queue is empty, so take %1, the front of the parents’ queue.</translation>
    </message>
    <message>
        <source>葉の列の先頭%1は親の列の先頭%2より数が少ないので、葉の列から取ります。</source>
        <translation>%1, the front of the leaves’ queue, has a smaller count than %2, the front of the parents’ queue, so take from the leaves.</translation>
    </message>
    <message>
        <source>親の列の先頭%2は葉の列の先頭%1より数が少ないので、親の列から取ります。</source>
        <translation>%2, the front of the parents’ queue, has a smaller count than %1, the front of the leaves’ queue, so take from the parents.</translation>
    </message>
    <message>
        <source>葉の列の先頭%1と親の列の先頭%2は数が同じなので、親を先に取ります。</source>
        <translation>%1, the front of the leaves’ queue, and %2, the front of the parents’ queue, have the same count, so take the parent first.</translation>
    </message>
    <message>
        <source>葉の列の先頭%1と親の列の先頭%2は数が同じなので、葉を先に取ります。</source>
        <translation>%1, the front of the leaves’ queue, and %2, the front of the parents’ queue, have the same count, so take the leaf first.</translation>
    </message>
    <message>
        <source>まず、%1</source>
        <translation>First, %1 </translation>
    </message>
    <message>
        <source>次に、%1</source>
        <translation>Then, %1 </translation>
    </message>
    <message>
        <source>取った順に%1を 0 の側、%2を 1 の側にして%3を作り、親の列の最後に加えました。</source>
        <translation>In the order taken, %1 became the 0 side and %2 the 1 side of %3, which joined the back of the parents’ queue.</translation>
    </message>
    <message>
        <source>同じ回数の扱いは「親を先に」です。葉は数の少ない順（同じ数は記号の値の小さい順）に葉の列に並び、作った親は親の列の最後に加わります。組み合わせるたびに、2つの列の先頭のうち数の少ないほうを取ることを2回行い、数が同じなら親の列から取ります。</source>
        <translation> Equal counts: parents first. The leaves wait in the leaves’ queue, least count first (equal counts by symbol value), and each parent made joins the back of the parents’ queue. Each merge twice takes the front with the smaller count of the two queues; on equal counts it takes from the parents’ queue.</translation>
    </message>
    <message>
        <source>同じ回数の扱いは「葉を先に」です。葉は数の少ない順（同じ数は記号の値の小さい順）に葉の列に並び、作った親は親の列の最後に加わります。組み合わせるたびに、2つの列の先頭のうち数の少ないほうを取ることを2回行い、数が同じなら葉の列から取ります。</source>
        <translation> Equal counts: leaves first. The leaves wait in the leaves’ queue, least count first (equal counts by symbol value), and each parent made joins the back of the parents’ queue. Each merge twice takes the front with the smaller count of the two queues; on equal counts it takes from the leaves’ queue.</translation>
    </message>
</context>
<context>
    <name>NodeText</name>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>space</translation>
    </message>
    <message>
        <source>制御文字 </source>
        <translation>control character </translation>
    </message>
    <message>
        <source>制御文字 DEL</source>
        <translation>control character DEL</translation>
    </message>
    <message>
        <source>ASCII 外</source>
        <translation>not ASCII</translation>
    </message>
    <message>
        <source>制御文字</source>
        <translation>control character</translation>
    </message>
    <message>
        <source>表示しない文字</source>
        <translation>character not shown</translation>
    </message>
    <message>
        <source>カウント %1 (ファイルの %2 %)</source>
        <translation>count %1 (%2 % of the file)</translation>
    </message>
    <message>
        <source>コード %1 (%2 ビット)</source>
        <translation>code %1 (%2 bits)</translation>
    </message>
    <message>
        <source>葉ノード: 文字 %1 (%2)、%3、%4、%5</source>
        <translation>Leaf: character %1 (%2), %3, %4, %5</translation>
    </message>
    <message>
        <source>葉ノード: バイト値 0x%1 (%2)、文字 %3、%4、%5</source>
        <translation>Leaf: byte value 0x%1 (%2), character %3, %4, %5</translation>
    </message>
    <message>
        <source>、正準コード %1</source>
        <translation>, canonical code %1</translation>
    </message>
    <message>
        <source>根ノード [ROOT]</source>
        <translation>Root [ROOT]</translation>
    </message>
    <message>
        <source>親ノード [NODE]</source>
        <translation>Parent [NODE]</translation>
    </message>
    <message>
        <source>%1: %2、%3、下にある葉 %4 個</source>
        <translation>%1: %2, %3, %4 leaves below</translation>
    </message>
</context>
<context>
    <name>PicturePrint</name>
    <message>
        <source>ハフマン木の図</source>
        <translation>Huffman Tree Picture</translation>
    </message>
    <message>
        <source>ハフマン木の図 — %1</source>
        <translation>Huffman Tree Picture — %1</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>葉 %1</source>
        <translation>%1 leaves</translation>
    </message>
    <message>
        <source>最初のステップ</source>
        <translation>First Step</translation>
    </message>
    <message>
        <source>1つ戻る</source>
        <translation>Step Back</translation>
    </message>
    <message>
        <source>1つ進む</source>
        <translation>Step Forward</translation>
    </message>
    <message>
        <source>完成した木</source>
        <translation>Complete Tree</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>全体を表示</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>幅に合わせる</source>
        <translation>Fit Width</translation>
    </message>
    <message>
        <source>横向き</source>
        <translation>Sideways</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>メッセージを入力…</source>
        <translation>Enter Message…</translation>
    </message>
    <message>
        <source>符号化と復号を表示</source>
        <translation>Show Encoding and Decoding</translation>
    </message>
    <message>
        <source>印刷プレビュー</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>ハフマン木の図</source>
        <translation>Huffman Tree Picture</translation>
    </message>
    <message>
        <source>%1 画像 (%2)</source>
        <translation>%1 image (%2)</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Steps and view</translation>
    </message>
    <message>
        <source>検索と保存</source>
        <translation>Find and save</translation>
    </message>
    <message>
        <source>選択したノードの情報</source>
        <translation>Information on the selected node</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>再生の速さ（1 秒あたりのステップ数）</source>
        <translation>Playing speed (steps per second)</translation>
    </message>
    <message>
        <source> ステップ/秒</source>
        <translation> steps/s</translation>
    </message>
    <message>
        <source>ステップの説明</source>
        <translation>What the step did</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>ステップ %1 / %2</source>
        <translation>Step %1 / %2</translation>
    </message>
    <message>
        <source>根 %1 個、%2、選択: %3</source>
        <translation>%1 roots, %2, selected: %3</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>倍率:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>「%1」に当たるノードはありません</source>
        <translation>No node matches “%1”</translation>
    </message>
    <message>
        <source>「%1」では検索できません (41, 0x41, #65, &apos;A&apos;, U+3082, 0101 の形で)</source>
        <translation>Cannot search for “%1” (write it as 41, 0x41, #65, &apos;A&apos;, U+3082 or 0101)</translation>
    </message>
    <message>
        <source>ステップ</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>ほかのボタン</source>
        <translation>More buttons</translation>
    </message>
    <message>
        <source>検索欄を空にする</source>
        <translation>Clear the find field</translation>
    </message>
    <message>
        <source>次の併合を予想</source>
        <translation>Predict the Next Merge</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>答えを見る</source>
        <translation>Show the Answer</translation>
    </message>
    <message>
        <source>統計を表示</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>%1 で保存…</source>
        <translation>Save as %1…</translation>
    </message>
    <message>
        <source>回数を入力…</source>
        <translation>Enter Counts…</translation>
    </message>
</context>
<context>
    <name>PracticePanel</name>
    <message>
        <source>練習の問題</source>
        <translation>Practice task</translation>
    </message>
    <message>
        <source>違う箇所の印</source>
        <translation>Marks under the wrong places</translation>
    </message>
    <message>
        <source>答え合わせ</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>次の問題</source>
        <translation>Next Task</translation>
    </message>
    <message>
        <source>練習の得点</source>
        <translation>Practice score</translation>
    </message>
    <message>
        <source>練習の答え</source>
        <translation>Practice answer</translation>
    </message>
    <message>
        <source>正解 000 / 000</source>
        <translation>Right 000 / 000</translation>
    </message>
    <message>
        <source>練習の結果</source>
        <translation>Practice result</translation>
    </message>
    <message>
        <source>練習を終える</source>
        <translation>End Practice</translation>
    </message>
</context>
<context>
    <name>PredictionMode</name>
    <message>
        <source>「%1」</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>「%1」(%2回)</source>
        <translation>%1 (count %2)</translation>
    </message>
    <message>
        <source>次の併合を予想</source>
        <translation>Predict the next merge</translation>
    </message>
    <message>
        <source>予想の結果</source>
        <translation>Result of the prediction</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>正解 000 / 000</source>
        <translation>Right 000 / 000</translation>
    </message>
    <message>
        <source>%1 を選びました。もう1つ選んでください。</source>
        <translation>You picked %1. Pick one more root.</translation>
    </message>
    <message>
        <source>%1 と %2 を選びました。確定 (Return) で答え合わせをします。</source>
        <translation>You picked %1 and %2. Press Check (Return) to check your prediction.</translation>
    </message>
    <message>
        <source>正解です。%1 と %2 が併合されます。</source>
        <translation>Right: %1 and %2 are merged.</translation>
    </message>
    <message>
        <source>回数は正解です。%1 と %2 を併合しても、木の合計ビット数は同じです。ただしツールは %3 と %4 を併合します。根は回数の少ない順に並び、同じ回数の根は並べ替えが残した順に並んでいて、ツールはその先頭の2つを併合するからです（選んだ根は %5 番目と %6 番目）。</source>
        <translation>Right counts: merging %1 and %2 gives a tree of exactly as many bits. But the tool merges %3 and %4: the roots are listed by count, roots with equal counts in the order the sort left them, and the tool merges the first two (the roots you picked are number %5 and %6).</translation>
    </message>
    <message>
        <source>不正解です。回数の最も少ない2つの根は %1 と %2 です（回数 %3 と %4、印を付けました）。もう一度選ぶか、答えを見てください。</source>
        <translation>Not right. The two roots with the least counts are %1 and %2 (counts %3 and %4, now marked). Pick again, or show the answer.</translation>
    </message>
    <message>
        <source>根をもう1つ選んでください。</source>
        <translation>Pick one more root.</translation>
    </message>
    <message>
        <source>同じ根を2回選んでいます。別の根を選んでください。</source>
        <translation>You picked the same root twice. Pick a different root.</translation>
    </message>
    <message>
        <source>根を2つ選んでください。</source>
        <translation>Pick two roots.</translation>
    </message>
    <message>
        <source>%1 は根ではありません。木の一番上のノード（根）を選んでください。</source>
        <translation>%1 is not a root. Pick nodes at the top of their trees (roots).</translation>
    </message>
    <message>
        <source>木は完成しています。併合する根はありません。</source>
        <translation>The tree is complete: there are no roots left to merge.</translation>
    </message>
    <message>
        <source>答え: 次に併合されるのは %1 と %2 です（回数の最も少ない2つの根、印を付けました）。</source>
        <translation>Answer: the next merge joins %1 and %2 (the two roots with the least counts, now marked).</translation>
    </message>
    <message>
        <source>正解 %1 / %2</source>
        <translation>Right %1 / %2</translation>
    </message>
    <message>
        <source>次に併合されると思う根を2つクリックし（木の一覧では Ctrl+クリック）、確定 (Return) を押してください。</source>
        <translation>Click the two roots you expect to be merged next (Ctrl+click in the tree list), then press Check (Return).</translation>
    </message>
    <message>
        <source>回数は正解です。%1 と %2 を併合しても、木の合計ビット数は同じです。ただしツールは %3 と %4 を併合します。同じ回数の扱いが「葉を先に」なので、葉の列と親の列の先頭のうち回数の少ないほうを2回取り、回数が同じなら葉の列から取るからです（選んだ根は取る順で %5 番目と %6 番目）。</source>
        <translation>Right counts: merging %1 and %2 gives a tree of exactly as many bits. But the tool merges %3 and %4: equal counts are taken leaves first, so it twice takes whichever front of the leaf queue and the parent queue has the smaller count, on equal counts from the leaf queue (the roots you picked are number %5 and %6 in the order they are taken).</translation>
    </message>
    <message>
        <source>回数は正解です。%1 と %2 を併合しても、木の合計ビット数は同じです。ただしツールは %3 と %4 を併合します。同じ回数の扱いが「親を先に」なので、葉の列と親の列の先頭のうち回数の少ないほうを2回取り、回数が同じなら親の列から取るからです（選んだ根は取る順で %5 番目と %6 番目）。</source>
        <translation>Right counts: merging %1 and %2 gives a tree of exactly as many bits. But the tool merges %3 and %4: equal counts are taken parents first, so it twice takes whichever front of the leaf queue and the parent queue has the smaller count, on equal counts from the parent queue (the roots you picked are number %5 and %6 in the order they are taken).</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>文字と回数: %1</source>
        <translation>Letters and counts: %1</translation>
    </message>
    <message>
        <source>回数の最も少ない2つの根を併合することを、根が1つになるまで繰り返します。回数の少ないほうが 0 の側、多いほうが 1 の側です。</source>
        <translation>Merge the two roots of least count, again and again until one root is left. The one of smaller count becomes the 0 side, the other the 1 side.</translation>
    </message>
    <message>
        <source>%1 と %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>ハフマン木を作っている途中で、根は次の %1 個です（かっこ内は回数）: %2</source>
        <translation>Part-way through building a Huffman tree, these are the %1 roots (counts in brackets): %2</translation>
    </message>
    <message>
        <source>次に併合される2つの根はどれですか。</source>
        <translation>Which two roots are merged next?</translation>
    </message>
    <message>
        <source>回数 %1 と %2 は最も少ない2つではありません。最も少ないのは %3 と %4 です。</source>
        <translation>The counts %1 and %2 are not the two least. The least are %3 and %4.</translation>
    </message>
    <message>
        <source>完成した木で %1 の符号は何ですか（0 と 1 で書きます）。</source>
        <translation>What is the code of %1 in the complete tree (write it in 0s and 1s)?</translation>
    </message>
    <message>
        <source>%1 の符号は %2 です。根から %3 回枝をたどります。</source>
        <translation>The code of %1 is %2: %3 branches down from the root.</translation>
    </message>
    <message>
        <source>すべての文字をこの木の符号で書くと、全部で何ビットになりますか。</source>
        <translation>How many bits does it take in all to write every letter with the codes of this tree?</translation>
    </message>
    <message>
        <source>回数 × 符号の長さ の合計です: %1 = %2 ビット。</source>
        <translation>The sum of count × code length: %1 = %2 bits.</translation>
    </message>
    <message>
        <source>符号表: %1</source>
        <translation>Code table: %1</translation>
    </message>
    <message>
        <source>ビット列 %1 を復号すると、どんな文字列になりますか（文字だけを続けて書きます）。</source>
        <translation>What does the bit string %1 decode to (write the letters only, one after another)?</translation>
    </message>
    <message>
        <source>%1 と区切ると、%2 になります。</source>
        <translation>Split as %1, it reads %2.</translation>
    </message>
    <message>
        <source>問 %1 次の併合</source>
        <translation>Q%1 Next merge</translation>
    </message>
    <message>
        <source>問 %1 文字の符号</source>
        <translation>Q%1 Code of a letter</translation>
    </message>
    <message>
        <source>問 %1 全体のビット数</source>
        <translation>Q%1 Total bits</translation>
    </message>
    <message>
        <source>問 %1 復号</source>
        <translation>Q%1 Decoding</translation>
    </message>
    <message>
        <source>練習問題の小テストを Moodle の XML 形式で書き出します。</source>
        <translation>Writes a quiz on an exercise in Moodle&apos;s XML format.</translation>
    </message>
    <message>
        <source>小テストにする練習問題 SEED[:N]。</source>
        <translation>The exercise SEED[:N] the quiz is about.</translation>
    </message>
    <message>
        <source>問題の数 K (1..%1、既定は %2)。</source>
        <translation>The number of questions K (1..%1, %2 by default).</translation>
    </message>
    <message>
        <source>書き出す XML ファイル。</source>
        <translation>The XML file to write.</translation>
    </message>
    <message>
        <source>この回の言語: ja (日本語) または en (英語)。</source>
        <translation>The language for this run: ja (Japanese) or en (English).</translation>
    </message>
    <message>
        <source>--quiz には --exercise SEED[:N] を指定してください</source>
        <translation>--quiz needs --exercise SEED[:N]</translation>
    </message>
    <message>
        <source>--quiz には -o OUT.xml が必要です</source>
        <translation>--quiz needs -o OUT.xml</translation>
    </message>
    <message>
        <source>--exercise: &apos;%1&apos; は SEED[:N] の形ではありません (SEED は 0..%2、N は %3..%4)</source>
        <translation>--exercise: &apos;%1&apos; is not of the form SEED[:N] (SEED 0..%2, N %3..%4)</translation>
    </message>
    <message>
        <source>--count には 1 から %1 までの数を指定してください: &apos;%2&apos;</source>
        <translation>--count takes a number from 1 to %1: &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>書き出す内容を作れませんでした。</source>
        <translation>What was to be written could not be made.</translation>
    </message>
    <message>
        <source>%1 に保存できませんでした。
%2</source>
        <translation>Could not save to %1.
%2</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>%1 バイト</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>並べ方</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>回数の順</source>
        <translation>By count</translation>
    </message>
    <message>
        <source>値の順</source>
        <translation>By value</translation>
    </message>
    <message>
        <source>エントロピーと平均符号長</source>
        <translation>Entropy and average code length</translation>
    </message>
    <message>
        <source>最大符号長 L</source>
        <translation>Maximum code length L</translation>
    </message>
    <message>
        <source>クラフト和</source>
        <translation>Kraft sum</translation>
    </message>
    <message>
        <source>選んだ制限のコスト</source>
        <translation>Cost of the chosen limit</translation>
    </message>
    <message>
        <source>ブロックの大きさ</source>
        <translation>Block size</translation>
    </message>
    <message>
        <source>ファイル全体のエントロピー</source>
        <translation>Entropy of the whole file</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Counts</translation>
    </message>
    <message>
        <source>符号長</source>
        <translation>Code lengths</translation>
    </message>
    <message>
        <source>長さ制限のコスト</source>
        <translation>Cost of a length limit</translation>
    </message>
    <message>
        <source>ファイルに沿って</source>
        <translation>Along the file</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>SVG で保存…</source>
        <translation>Save as SVG…</translation>
    </message>
    <message>
        <source>PNG で保存…</source>
        <translation>Save as PNG…</translation>
    </message>
    <message>
        <source>CSV で保存…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>記号ごとの回数</source>
        <translation>Count of each symbol</translation>
    </message>
    <message>
        <source>記号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>記号がありません。</source>
        <translation>There are no symbols.</translation>
    </message>
    <message>
        <source>エントロピー %1 ビット/記号。平均符号長は木が完成してから示します。</source>
        <translation>Entropy %1 bits per symbol. The average code length is shown once the tree is complete.</translation>
    </message>
    <message>
        <source>エントロピー %1 ビット/記号、完成した木の平均符号長 %2 ビット/記号</source>
        <translation>Entropy %1 bits per symbol; average code length of the complete tree %2 bits per symbol</translation>
    </message>
    <message>
        <source>符号長ごとの記号の数</source>
        <translation>Symbols of each code length</translation>
    </message>
    <message>
        <source>木の記号の数</source>
        <translation>Symbols in the tree</translation>
    </message>
    <message>
        <source>制限した符号の記号の数</source>
        <translation>Symbols in the limited code</translation>
    </message>
    <message>
        <source>記号が2つ未満なので、符号長の分布はありません。</source>
        <translation>There are fewer than two symbols, so there are no code lengths to count.</translation>
    </message>
    <message>
        <source>符号長の図は完成した木のものです。木を完成させてください。</source>
        <translation>The code-length chart is of the complete tree. Complete the tree first.</translation>
    </message>
    <message>
        <source>木の符号</source>
        <translation>Tree’s code</translation>
    </message>
    <message>
        <source>L = %1 の符号</source>
        <translation>Code with L = %1</translation>
    </message>
    <message>
        <source>記号の数</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>L = %1 の記号の数</source>
        <translation>Symbols with L = %1</translation>
    </message>
    <message>
        <source>クラフト和: 木の符号 %1、L = %2 の符号 %3</source>
        <translation>Kraft sum: tree’s code %1, code with L = %2 %3</translation>
    </message>
    <message>
        <source>最大符号長 L ごとの余分なコスト</source>
        <translation>Extra cost of each maximum code length L</translation>
    </message>
    <message>
        <source>余分なビット (%)</source>
        <translation>Extra bits (%)</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>ビット数</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>余分なビット</source>
        <translation>Extra bits</translation>
    </message>
    <message>
        <source>余分 (%)</source>
        <translation>Extra (%)</translation>
    </message>
    <message>
        <source>長さ制限のコストは完成した木についてのものです。</source>
        <translation>The cost of a length limit is of the complete tree.</translation>
    </message>
    <message>
        <source>L = %1: %2 ビット、余分 %3 ビット (%4 %)</source>
        <translation>L = %1: %2 bits, %3 extra bits (%4 %)</translation>
    </message>
    <message>
        <source>メッセージに沿ったエントロピー (%1 ごと)</source>
        <translation>Entropy along the message (every %1)</translation>
    </message>
    <message>
        <source>ファイルに沿ったエントロピー (%1 ごと)</source>
        <translation>Entropy along the file (every %1)</translation>
    </message>
    <message>
        <source>ブロックのエントロピー</source>
        <translation>Block entropy</translation>
    </message>
    <message>
        <source>ファイル全体</source>
        <translation>Whole file</translation>
    </message>
    <message>
        <source>オフセット (バイト)</source>
        <translation>Offset (bytes)</translation>
    </message>
    <message>
        <source>ビット/バイト</source>
        <translation>Bits per byte</translation>
    </message>
    <message>
        <source>オフセット</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>バイト数</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>エントロピー</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>%1 バイト、ファイル全体のエントロピー %2 ビット/バイト</source>
        <translation>%1 bytes; entropy of the whole file %2 bits per byte</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>統計 — %1</source>
        <translation>Statistics — %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>練習 %1</source>
        <translation>Exercise %1</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>リンクをコピー</source>
        <translation>Copy Link</translation>
    </message>
    <message>
        <source>リンクをコピーしました。</source>
        <translation>The link has been copied.</translation>
    </message>
    <message>
        <source>リンクをコピーできませんでした。下の欄から手でコピーしてください。</source>
        <translation>The link could not be copied. Copy it by hand from the field below.</translation>
    </message>
    <message>
        <source>同じ回数の扱い</source>
        <translation>Equal counts</translation>
    </message>
    <message>
        <source>並べ替えの順 (sort、このツールの木)</source>
        <translation>In the order the sort leaves them (sort, this tool’s tree)</translation>
    </message>
    <message>
        <source>このページのリンク</source>
        <translation>Link to this page</translation>
    </message>
    <message>
        <source>リンクのステップ %1 はこの木にないので、完成した木を表示しています。</source>
        <translation>The link’s step %1 is not in this tree: the complete tree is shown.</translation>
    </message>
    <message>
        <source>長い文章です（%1 バイト）。先頭だけをここに表示しています。</source>
        <translation>A long text (%1 bytes): only its beginning is shown here.</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>問題: %1</source>
        <translation>Problem: %1</translation>
    </message>
    <message>
        <source>問題: %1「%2」</source>
        <translation>Problem: %1 “%2”</translation>
    </message>
    <message>
        <source>ハフマン符号 課題シート</source>
        <translation>Huffman Code Worksheet</translation>
    </message>
    <message>
        <source>名前: ______________________</source>
        <translation>Name: ______________________</translation>
    </message>
    <message>
        <source>規則: 回数の最も少ない2つの根を併合して新しい根にし（先に並ぶ根を 0 の側に）、同じ回数の根どうしは下の表の順に、新しい根は同じ回数の根より前に並べます。</source>
        <translation>Rule: merge the two roots with the least counts into a new root (the one listed first on the 0 side); roots with equal counts keep the order of the table below, and a new root goes before the roots of the same count.</translation>
    </message>
    <message>
        <source>表の記号と回数から右の欄にハフマン木を描き、各記号の符号と符号長、合計ビット数を記入してください。</source>
        <translation>From the symbols and counts in the table, draw the Huffman tree in the box on the right, then write each symbol’s code and code length, and the total bits.</translation>
    </message>
    <message>
        <source>記号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>符号長</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>木を描く欄</source>
        <translation>Draw the tree here</translation>
    </message>
    <message>
        <source>課題シート（表の続き）</source>
        <translation>Worksheet (table continued)</translation>
    </message>
    <message>
        <source>合計ビット数: ________ ビット</source>
        <translation>Total: ________ bits</translation>
    </message>
    <message>
        <source>解答 — %1</source>
        <translation>Answer key — %1</translation>
    </message>
    <message>
        <source>回数×符号長</source>
        <translation>Count × length</translation>
    </message>
    <message>
        <source>解答（表の続き）</source>
        <translation>Answer key (table continued)</translation>
    </message>
    <message>
        <source>合計ビット数: %1 ビット
平均符号長: %2 ビット/記号（%1 ÷ %3）
エントロピー: %4 ビット/記号</source>
        <translation>Total: %1 bits
Average code length: %2 bits per symbol (%1 ÷ %3)
Entropy: %4 bits per symbol</translation>
    </message>
    <message>
        <source>課題シート — %1</source>
        <translation>Worksheet — %1</translation>
    </message>
    <message>
        <source>ハフマン符号の練習問題と解答: %1</source>
        <translation>Huffman code exercise and answer key: %1</translation>
    </message>
    <message>
        <source>%1 に書き込めませんでした。</source>
        <translation>Could not write %1.</translation>
    </message>
    <message>
        <source>課題シートを作る</source>
        <translation>Make a Worksheet</translation>
    </message>
    <message>
        <source>先にファイルを開くか、メッセージか練習問題を作ってください。</source>
        <translation>First open a file, or make a message or an exercise.</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>課題シートとその解答を PDF に書き出します。</source>
        <translation>Write a worksheet and its answer key as a PDF.</translation>
    </message>
    <message>
        <source>ファイルの代わりに練習問題 SEED[:N] のシートにします。</source>
        <translation>Make the sheet of the exercise SEED[:N] instead of a file.</translation>
    </message>
    <message>
        <source>練習問題の回数に同じ回数を含めます。</source>
        <translation>Draw the exercise’s counts with ties.</translation>
    </message>
    <message>
        <source>書き出す PDF ファイル。</source>
        <translation>The PDF file to write.</translation>
    </message>
    <message>
        <source>a4 または letter (既定はプリンターの用紙)。</source>
        <translation>a4 or letter (default: the printer’s paper).</translation>
    </message>
    <message>
        <source>この回の言語: ja (日本語) または en (英語)。</source>
        <translation>The language for this run: ja (Japanese) or en (English).</translation>
    </message>
    <message>
        <source>シートにするファイル。</source>
        <translation>The file to make the sheet of.</translation>
    </message>
    <message>
        <source>--worksheet には -o OUT.pdf が必要です</source>
        <translation>--worksheet needs -o OUT.pdf</translation>
    </message>
    <message>
        <source>--page-size には a4 か letter を指定してください: &apos;%1&apos;</source>
        <translation>--page-size: a4 or letter, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--exercise: &apos;%1&apos; は SEED[:N] の形ではありません (SEED は 0..%2、N は %3..%4)</source>
        <translation>--exercise: &apos;%1&apos; is not SEED[:N] (SEED 0..%2, N %3..%4)</translation>
    </message>
    <message>
        <source>%1: ファイルが空なので、描く木がありません</source>
        <translation>%1: the file is empty: there is no tree to draw</translation>
    </message>
    <message>
        <source>規則: 葉を表の順に「葉の列」に並べ、併合のたびに「葉の列」と「親の列」の先頭のうち回数の少ないほうを 2 回取り（同じ回数なら葉の列から）、先に取った根を 0 の側にして併合し、新しい根を親の列の最後に加えます。</source>
        <translation>Rule: put the leaves in the “leaf queue” in the table’s order; for each merge, twice take whichever front of the “leaf queue” and the “parent queue” has the smaller count (on equal counts, from the leaf queue), merge the two with the first taken on the 0 side, and add the new root at the back of the parent queue.</translation>
    </message>
    <message>
        <source>規則: 葉を表の順に「葉の列」に並べ、併合のたびに「葉の列」と「親の列」の先頭のうち回数の少ないほうを 2 回取り（同じ回数なら親の列から）、先に取った根を 0 の側にして併合し、新しい根を親の列の最後に加えます。</source>
        <translation>Rule: put the leaves in the “leaf queue” in the table’s order; for each merge, twice take whichever front of the “leaf queue” and the “parent queue” has the smaller count (on equal counts, from the parent queue), merge the two with the first taken on the 0 side, and add the new root at the back of the parent queue.</translation>
    </message>
    <message>
        <source>規則: 回数の最も少ない2つの根を併合して新しい根にすることを繰り返します。同じ回数の根はどれを選んでもよく、合計ビット数が最も少ない木はどれも正解です（解答にその合計があります）。</source>
        <translation>Rule: again and again, merge two roots with the least counts into a new root. Among equal counts any may be chosen, and every tree with the least total bits is right (the answer gives that total).</translation>
    </message>
    <message>
        <source>合計ビット数が最も少ない %1 ビットの木は、形が違ってもどれも正解です。</source>
        <translation>Every tree with the least total, %1 bits, is right, whatever its shape.</translation>
    </message>
    <message>
        <source>同じ回数の扱い: %1 (既定は窓で最後に選んだもの、なければ sort)。</source>
        <translation>How equal counts are taken: %1 (default: the one last chosen in the window, else sort).</translation>
    </message>
    <message>
        <source>--tie には %1 のどれかを指定してください: &apos;%2&apos;</source>
        <translation>--tie takes one of %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>ファイルの代わりに回数表 COUNTS (a:45 b:13 など、- は標準入力) のシートにします。</source>
        <translation>Make the sheet of the table of counts COUNTS (a:45 b:13 and so on; - for standard input) instead of a file.</translation>
    </message>
    <message>
        <source>--worksheet にはファイル SOURCE を 1 つか --exercise SEED[:N] か --counts=COUNTS を指定してください</source>
        <translation>--worksheet needs one SOURCE file, --exercise SEED[:N] or --counts=COUNTS</translation>
    </message>
    <message>
        <source>符号化: 「%1」を木の符号でビット列にしてください。
答え: ________________________________________</source>
        <translation>Encoding: write “%1” in bits with the tree’s codes.
Answer: ________________________________________</translation>
    </message>
    <message>
        <source>復号: ビット列 %1 を木の符号で記号の列に戻してください。
答え: ________________________________________</source>
        <translation>Decoding: turn the bits %1 back into symbols with the tree’s codes.
Answer: ________________________________________</translation>
    </message>
    <message>
        <source>符号化の答え: 「%1」→ %2</source>
        <translation>Encoding answer: “%1” → %2</translation>
    </message>
    <message>
        <source>復号の答え: %1 → 「%2」</source>
        <translation>Decoding answer: %1 → “%2”</translation>
    </message>
    <message>
        <source>記号が %1 個あり、%2 個を超えるので、木は描かずに符号の表だけを示します。</source>
        <translation>There are %1 symbols, more than %2, so the key gives the table of codes without the tree.</translation>
    </message>
    <message>
        <source>解答の木 — %1</source>
        <translation>Answer key’s tree — %1</translation>
    </message>
    <message>
        <source>解答の木 — %1（%2 / %3）</source>
        <translation>Answer key’s tree — %1 (%2 of %3)</translation>
    </message>
    <message>
        <source>%1: %2 バイト目から UTF-8 ではありません</source>
        <translation>%1: not UTF-8 from byte %2 on</translation>
    </message>
    <message>
        <source>ファイルの記号: utf8 (文字) または bytes (バイト)。既定は、UTF-8 として正しいファイルなら文字、そうでなければバイト。</source>
        <translation>The file’s symbols: utf8 (characters) or bytes. Default: characters for a file that is valid UTF-8, bytes otherwise.</translation>
    </message>
    <message>
        <source>--symbols には utf8 か bytes を指定してください: &apos;%1&apos;</source>
        <translation>--symbols: utf8 or bytes, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--symbols はファイルのシートにだけ指定できます</source>
        <translation>--symbols is only for the sheet of a file</translation>
    </message>
</context>
</TS>
