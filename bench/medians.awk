# Reads lines of "name milliseconds", a case to a line and the cases taking
# turns, and prints "name median" for each name, in the order they came.
{
    if (!($1 in ms))
        order[++names] = $1
    ms[$1] = ms[$1] " " $2
}
END {
    for (k = 1; k <= names; k++) {
        n = split(ms[order[k]], v, " ")
        for (i = 1; i <= n; i++)
            for (j = i + 1; j <= n; j++)
                if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
        print order[k], v[int((n + 1) / 2)]
    }
}
