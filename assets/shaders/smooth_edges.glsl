// Finds the direction of an edge from the brightness at a pixel's corners, and blurs along it.
uniform sampler2D _MainTex;
uniform vec2 _Pixel;

const float LeastContrast = 0.09;
const float LongestStep = 2.0;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition, 1.0);
    vUv = aUv;
}
#else
float Brightness(float x, float y) { return textureLod(_MainTex, vUv + _Pixel * vec2(x, y), 0.0).g; }

void main() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(-0.5, 0.5) - Brightness(0.5, -0.5);
    vec2 edge = vec2(rising + falling, falling - rising);
    vec2 size = abs(edge);
    if (max(size.x, size.y) < LeastContrast) discard;

    vec2 along = clamp(edge / (min(size.x, size.y) + 0.03) * 0.4, -LongestStep, LongestStep) * _Pixel * 0.75;
    oColor = (textureLod(_MainTex, vUv + along, 0.0) + textureLod(_MainTex, vUv - along, 0.0)) * 0.5;
}
#endif
